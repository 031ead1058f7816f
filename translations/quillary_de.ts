<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Sprache und Rechtschreibung</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Sprache des Programms</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Sprache des Systems (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Wörterbuch für die Rechtschreibung</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Sprache des Programms:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;Wörterbuch für die Rechtschreibung:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>Diese Einstellungen gelten nur auf diesem Computer und werden beim nächsten Start von Quillary wirksam.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>Passend zur Sprache</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>S&amp;prache und Rechtschreibung...</translation>
    </message>
</context>
</TS>
