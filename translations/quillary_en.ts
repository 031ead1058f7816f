<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TMainScreen</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <translation>
            <numerusform>On this day: %n entry from earlier years</numerusform>
            <numerusform>On this day: %n entries from earlier years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</source>
        <translation>
            <numerusform>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</numerusform>
            <numerusform>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n entries as %1
in the file: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the file.</extracomment>
        <translation>
            <numerusform>Saved %n entry as %1
in the file: %2</numerusform>
            <numerusform>Saved %n entries as %1
in the file: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as %1
to directory: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the folder.</extracomment>
        <translation>
            <numerusform>Saved %n file(s) as %1
to directory: %2</numerusform>
            <numerusform>Saved %n file(s) as %1
to directory: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written:
%1</source>
        <translation>
            <numerusform>%n file(s) could not be written:
%1</numerusform>
            <numerusform>%n file(s) could not be written:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <translation>
            <numerusform>%n date was imported from %1.</numerusform>
            <numerusform>%n dates were imported from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s) went wrong:
%1</source>
        <translation>
            <numerusform>%n thing(s) went wrong:
%1</numerusform>
            <numerusform>%n thing(s) went wrong:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the files&apos; names.</extracomment>
        <translation>
            <numerusform>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</numerusform>
            <numerusform>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</source>
        <translation>
            <numerusform>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</numerusform>
            <numerusform>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This day has %n versions set aside.</source>
        <translation>
            <numerusform>This day has %n version set aside.</numerusform>
            <numerusform>This day has %n versions set aside.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This day has %n other versions.</source>
        <translation>
            <numerusform>This day has %n other version.</numerusform>
            <numerusform>This day has %n other versions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>One day has another version, kept by a sync tool when it was written on two machines. List them?</numerusform>
            <numerusform>%n days have another version, kept by a sync tool when it was written on two machines. List them?</numerusform>
        </translation>
    </message>
</context>
</TS>
