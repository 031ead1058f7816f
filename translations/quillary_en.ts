<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TWPTagCompletion</name>
    <message numerus="yes">
        <source>%1, %n entries</source>
        <extracomment>What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.</extracomment>
        <translation>
            <numerusform>%1, %n entry</numerusform>
            <numerusform>%1, %n entries</numerusform>
        </translation>
    </message>
</context>
</TS>
