<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TFindAllForm</name>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THeatMap</name>
    <message numerus="yes">
        <source>%1: %Ln words</source>
        <extracomment>A day of the year&apos;s map and its entry&apos;s words.</extracomment>
        <translation>
            <numerusform>%1: %Ln word</numerusform>
            <numerusform>%1: %Ln words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOnThisDayForm</name>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrintStatusForm</name>
    <message numerus="yes">
        <source>%n entries could not be read and were not printed:</source>
        <translation>
            <numerusform>%n entry could not be read and was not printed:</numerusform>
            <numerusform>%n entries could not be read and were not printed:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln entry</numerusform>
            <numerusform>%Ln entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and are not counted: %1</source>
        <translation>
            <numerusform>%n entry could not be read and is not counted: %1</numerusform>
            <numerusform>%n entries could not be read and are not counted: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days, %1 to %2</source>
        <extracomment>A run of days: how many, its first and its last date.</extracomment>
        <translation>
            <numerusform>%Ln days, %1 to %2</numerusform>
            <numerusform>%Ln days, %1 to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTagsForm</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(and %n more)</numerusform>
            <numerusform>(and %n more)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n entries could not be read: %1)</source>
        <extracomment>After the count of tags; %1 is the first unreadable entry&apos;s reason.</extracomment>
        <translation>
            <numerusform>(%n entry could not be read: %1)</numerusform>
            <numerusform>(%n entries could not be read: %1)</numerusform>
        </translation>
    </message>
</context>
</TS>
