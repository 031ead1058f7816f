<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Language and Spelling</source>
        <translation>Langue et orthographe</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Dictionnaire orthographique</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Langue du programme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;Dictionnaire orthographique&#xa0;:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>Ces réglages ne valent que pour cet ordinateur et prennent effet au prochain démarrage de Quillary.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>Selon la langue</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;Langue et orthographe...</translation>
    </message>
</context>
</TS>
