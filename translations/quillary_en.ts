<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%n entries written to %1</source>
        <translation>
            <numerusform>%n entry written to %1</numerusform>
            <numerusform>%n entries written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries written</source>
        <translation>
            <numerusform>%n entry written</numerusform>
            <numerusform>%n entries written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</numerusform>
            <numerusform>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</numerusform>
            <numerusform>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</numerusform>
            <numerusform>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</numerusform>
            <numerusform>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message numerus="yes">
        <source>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</source>
        <translation>
            <numerusform>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</numerusform>
            <numerusform>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</numerusform>
            <numerusform>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</numerusform>
            <numerusform>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCompareVersions</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the list of the first ten phrases, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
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
    <name>TImportDiaryForm</name>
    <message numerus="yes">
        <source>%1: %n dates with something new</source>
        <extracomment>%1 is the other program&apos;s name; %n how many dates its diary has that are new here.</extracomment>
        <translation>
            <numerusform>%1: %n date with something new</numerusform>
            <numerusform>%1: %n dates with something new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries, %1 added to entries you have</source>
        <extracomment>%n is how many new entries the import makes, %1 how many entries it adds to.</extracomment>
        <translation>
            <numerusform>%n new entry, %1 added to entries you have</numerusform>
            <numerusform>%n new entries, %1 added to entries you have</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imported before, left out</source>
        <extracomment>%n is how many entries of the other diary an earlier import brought in already.</extracomment>
        <translation>
            <numerusform>%n imported before, left out</numerusform>
            <numerusform>%n imported before, left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in %1 since imported: added again after the day&apos;s text, marked</source>
        <extracomment>%n is how many entries of the other diary changed in the other program (%1) since an earlier import brought them in.</extracomment>
        <translation>
            <numerusform>%n changed in %1 since imported: added again after the day&apos;s text, marked</numerusform>
            <numerusform>%n changed in %1 since imported: added again after the day&apos;s text, marked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <extracomment>The link under the date at start: today&apos;s day and month have entries in earlier years.</extracomment>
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
        <extracomment>%1 is the program the diary came from.</extracomment>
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
