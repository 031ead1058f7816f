<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Idioma y ortografía</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Diccionario ortográfico</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Idioma del programa:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;Diccionario ortográfico:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>Estos ajustes se guardan solo en este ordenador y se aplicarán la próxima vez que se inicie Quillary.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>Según el idioma</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;Idioma y ortografía...</translation>
    </message>
</context>
</TS>
