<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Language and Spelling</source>
        <translation>שפה ואיות</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>שפת התוכנה</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>שפת המערכת (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>מילון איות</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;שפת התוכנה:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;מילון איות:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>הגדרות אלה נשמרות במחשב זה בלבד, ויחולו בהפעלה הבאה של Quillary.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>לפי השפה</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;שפה ואיות...</translation>
    </message>
</context>
</TS>
