<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillary [--home DIR] COMMAND ...
       quillary [-iconic]                 open the diary&apos;s window</source>
        <extracomment>The command line&apos;s --help: the options and the words in capitals stay as they are.</extracomment>
        <translation>Aufruf: quillary [--home DIR] COMMAND ...
        quillary [-iconic]                öffnet das Fenster des Tagebuchs</translation>
    </message>
    <message>
        <source>Commands that only read the diary (they may run while the window is open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Befehle, die das Tagebuch nur lesen (sie dürfen laufen, während das Fenster offen ist):</translation>
    </message>
    <message>
        <source>  search [--whole-words] TEXT   every entry holding TEXT: yyyy-mm-dd&lt;TAB&gt;a line around it</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search [--whole-words] TEXT   jeder Eintrag, der TEXT enthält: yyyy-mm-dd&lt;TAB&gt;eine Zeile um
                                die Fundstelle</translation>
    </message>
    <message>
        <source>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                every entry holding all the tags NAME (and TEXT, when
                                given), as search prints them: the line around TEXT, or
                                around the first tag</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                jeder Eintrag mit allen Schlagwörtern NAME (und mit TEXT, wenn
                                angegeben), ausgegeben wie bei search: die Zeile um TEXT oder
                                um das erste Schlagwort</translation>
    </message>
    <message>
        <source>  tags                          every tag written in the entries (a word written with #):
                                #tag&lt;TAB&gt;its entries&lt;TAB&gt;the date of its last (yyyy-mm-dd),
                                the most used first, then by name</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  tags                          jedes Schlagwort in den Einträgen (ein mit # geschriebenes
                                Wort): #Schlagwort&lt;TAB&gt;seine Einträge&lt;TAB&gt;das Datum des
                                letzten (yyyy-mm-dd), die meistgenutzten zuerst, dann nach
                                Namen</translation>
    </message>
    <message>
        <source>  show [--all] DATE             the text of the entry of DATE (--all: and of its
                                other versions, each under a line naming it)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  show [--all] DATE             der Text des Eintrags vom DATE (--all: auch der seiner anderen
                                Fassungen, jede unter einer Zeile, die sie nennt)</translation>
    </message>
    <message>
        <source>  list [FROM [TO]]              the dates that have entries</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list [FROM [TO]]              die Daten, an denen es Einträge gibt</translation>
    </message>
    <message>
        <source>  list --tag NAME [--tag NAME] [FROM [TO]]
                                the dates of the entries holding all the tags NAME</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --tag NAME [--tag NAME] [FROM [TO]]
                                die Daten der Einträge mit allen Schlagwörtern NAME</translation>
    </message>
    <message>
        <source>  list --conflicts              the other versions sync engines kept beside entries
                                (search looks in them too)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --conflicts              die anderen Fassungen, die Sync-Programme neben Einträgen
                                abgelegt haben (search durchsucht sie auch)</translation>
    </message>
    <message>
        <source>  onthisday [DATE]              the entries of DATE&apos;s day in earlier years (default:
                                today), newest first: yyyy-mm-dd&lt;TAB&gt;N years ago&lt;TAB&gt;its
                                first line; 29 February shows on 28 February of other
                                years</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  onthisday [DATE]              die Einträge vom Tag des DATE in früheren Jahren (Vorgabe:
                                heute), die neuesten zuerst: yyyy-mm-dd&lt;TAB&gt;vor N
                                Jahren&lt;TAB&gt;ihre erste Zeile; der 29. Februar erscheint in
                                anderen Jahren am 28. Februar</translation>
    </message>
    <message>
        <source>  stats [--year YYYY]           the diary&apos;s figures, one &quot;name: value&quot; a line: entries,
                                words (and in each year), words per entry, the longest
                                and the current run of days written, the month and
                                weekday written most, the first and last entry; with
                                --year, of that year&apos;s entries only</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  stats [--year YYYY]           die Zahlen des Tagebuchs, je Zeile ein „Name: Wert“: Einträge,
                                Wörter (auch je Jahr), Wörter je Eintrag, die längste und die
                                aktuelle Folge beschriebener Tage, der Monat und der Wochentag
                                mit den meisten Einträgen, der erste und der letzte Eintrag;
                                mit --year nur für die Einträge dieses Jahres</translation>
    </message>
    <message>
        <source>  export [--from DATE] [--to DATE] [--format rtf|txt|md|html|jrnl] DIR
                                writes entries into DIR as yyyymmdd.RTF (as the window&apos;s
                                export does), as UTF-8 text, yyyymmdd.txt, as Markdown
                                daily notes, yyyy-mm-dd.md with pictures in attachments/,
                                as one HTML book, Diary.html, or as a jrnl journal,
                                journal.txt; a DIR that is not there is made</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  export [--from DATE] [--to DATE] [--format rtf|txt|md|html|jrnl] DIR
                                schreibt Einträge in DIR: als yyyymmdd.RTF (wie der Export im
                                Fenster), als UTF-8-Text yyyymmdd.txt, als tägliche
                                Markdown-Notizen yyyy-mm-dd.md mit Bildern in attachments/,
                                als ein HTML-Buch Diary.html oder als jrnl-Journal
                                journal.txt; ein DIR, den es nicht gibt, wird angelegt</translation>
    </message>
    <message>
        <source>A command that writes the diary (it refuses while the window has the diary open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Ein Befehl, der ins Tagebuch schreibt (nicht, solange das Tagebuch im Fenster offen ist):</translation>
    </message>
    <message>
        <source>  import [--dry-run] [--from rednotebook|jrnl|dayone|minidiary|markdown] PATH
                                brings in another program&apos;s diary: a RedNotebook data
                                folder, a jrnl JSON export, journal file or folder, a Day
                                One JSON export (.zip), a Mini Diary JSON export, or a
                                folder of daily Markdown notes (YYYY-MM-DD.md); the format
                                is guessed from PATH without --from.  It prints what it
                                finds; --dry-run stops there.  A snapshot is made first,
                                and a second import of the same source adds nothing</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  import [--dry-run] [--from rednotebook|jrnl|dayone|minidiary|markdown] PATH
                                übernimmt das Tagebuch eines anderen Programms: einen
                                RedNotebook-Datenordner, einen jrnl-JSON-Export, eine
                                jrnl-Journaldatei oder einen jrnl-Ordner, einen
                                Day-One-JSON-Export (.zip), einen Mini-Diary-JSON-Export oder
                                einen Ordner täglicher Markdown-Notizen (YYYY-MM-DD.md); ohne
                                --from wird das Format an PATH erkannt. Es zeigt, was es
                                findet; mit --dry-run endet es dort. Vorher wird eine
                                Sicherung angelegt, und ein zweiter Import derselben Quelle
                                fügt nichts hinzu</translation>
    </message>
    <message>
        <source>Dates are written 2024-03-05. The diary is the one of --home DIR, else QUILLARY_HOME, else
the one the window opens. With a password, it is read from the terminal (or from the first
line of standard input when that is no terminal).</source>
        <extracomment>The command line&apos;s --help: --home, DIR and QUILLARY_HOME stay as they are.</extracomment>
        <translation>Daten werden als 2024-03-05 geschrieben. Das Tagebuch ist das von --home DIR, sonst das von
QUILLARY_HOME, sonst das, welches das Fenster öffnet. Hat es ein Passwort, wird es vom
Terminal gelesen (oder aus der ersten Zeile der Standardeingabe, wenn diese kein Terminal
ist).</translation>
    </message>
    <message>
        <source>  --help       this text
  --version    the program&apos;s version</source>
        <extracomment>The command line&apos;s --help: the options stay as they are.</extracomment>
        <translation>  --help       dieser Text
  --version    die Version des Programms</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 nothing found (search, tags, list --tag, onthisday, stats), no such entry (show)
or nothing new to import, 2 wrong password, unreadable diary, an entry not read (stats,
tags: the figures are without it) or not written, 64 wrong arguments, 66 a PATH to import
that holds no diary Quillary reads (or more than an import reads, or a zip bomb), 73 an export folder that is not there and cannot be
made, 75 the diary open in the window (import).</source>
        <extracomment>The command line&apos;s --help: the numbers are the program&apos;s exit status, and the words in parentheses and capitals name its commands and arguments.</extracomment>
        <translation>Rückgabewert: 0 erledigt, 1 nichts gefunden (search, tags, list --tag, onthisday, stats), kein
solcher Eintrag (show) oder nichts Neues zu importieren, 2 falsches Passwort, unlesbares
Tagebuch, ein Eintrag nicht gelesen (stats, tags: die Zahlen sind ohne ihn) oder nicht
geschrieben, 64 falsche Argumente, 66 ein PATH zum Importieren, der kein Tagebuch enthält, das
Quillary liest (oder mehr, als ein Import liest, oder eine ZIP-Bombe), 73 ein Exportordner,
den es nicht gibt und der nicht angelegt werden kann, 75 das Tagebuch ist im Fenster geöffnet
(import).</translation>
    </message>
    <message>
        <source>Password: </source>
        <extracomment>The command line&apos;s prompt for the diary&apos;s password (or passphrase).</extracomment>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>a change of the diary&apos;s password is unfinished; start the window once to complete it</source>
        <translation>eine Änderung des Passworts des Tagebuchs ist nicht abgeschlossen; starten Sie einmal das Fenster, um sie abzuschließen</translation>
    </message>
    <message>
        <source>cannot open the diary: %1</source>
        <translation>das Tagebuch kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot open the diary: %1. Start the window once to take the settings back; nothing was written</source>
        <translation>das Tagebuch kann nicht geöffnet werden: %1. Starten Sie einmal das Fenster, um die Einstellungen zurückzuholen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s</source>
        <translation>falsches Passwort, oder die Schlüsseleinstellungen in QY.INI (OpsLimit, MemLimit) weichen von denen des Programms ab</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>--tag needs a NAME</source>
        <translation>--tag braucht einen NAME</translation>
    </message>
    <message>
        <source>%1 is no tag: a tag is one word of letters, digits, - and _, with a letter</source>
        <translation>%1 ist kein Schlagwort: ein Schlagwort ist ein Wort aus Buchstaben, Ziffern, - und _, mit mindestens einem Buchstaben</translation>
    </message>
    <message>
        <source>search needs one TEXT</source>
        <translation>search braucht genau einen TEXT</translation>
    </message>
    <message>
        <source>show needs one DATE, as 2024-03-05</source>
        <translation>show braucht genau ein DATE, etwa 2024-03-05</translation>
    </message>
    <message>
        <source>no entry for %1</source>
        <translation>kein Eintrag am %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--- %1 (set aside, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above a version of the day that was set aside: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (beiseitegelegt, %2)</translation>
    </message>
    <message>
        <source>--- %1 (other version, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above another version of the day: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (andere Fassung, %2)</translation>
    </message>
    <message>
        <source>list --conflicts takes nothing more</source>
        <translation>list --conflicts nimmt nichts weiter an</translation>
    </message>
    <message>
        <source>list takes at most FROM and TO</source>
        <translation>list nimmt höchstens FROM und TO an</translation>
    </message>
    <message>
        <source>FROM is no date as 2024-03-05</source>
        <translation>FROM ist kein Datum wie 2024-03-05</translation>
    </message>
    <message>
        <source>TO is no date as 2024-03-05</source>
        <translation>TO ist kein Datum wie 2024-03-05</translation>
    </message>
    <message>
        <source>tags takes nothing more</source>
        <translation>tags nimmt nichts weiter an</translation>
    </message>
    <message>
        <source>%1 needs a DATE, as 2024-03-05</source>
        <translation>%1 braucht ein DATE, etwa 2024-03-05</translation>
    </message>
    <message>
        <source>--format is rtf, txt, md, html or jrnl</source>
        <translation>--format ist rtf, txt, md, html oder jrnl</translation>
    </message>
    <message>
        <source>export does not know %1</source>
        <translation>export kennt %1 nicht</translation>
    </message>
    <message>
        <source>export needs a DIR</source>
        <translation>export braucht einen DIR</translation>
    </message>
    <message>
        <source>%1 is no folder and cannot be made one</source>
        <translation>%1 ist kein Ordner und kann nicht als Ordner angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written to %1</source>
        <translation>
            <numerusform>%n Eintrag nach %1 geschrieben</numerusform>
            <numerusform>%n Einträge nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>onthisday takes at most a DATE, as 2024-03-05</source>
        <translation>onthisday nimmt höchstens ein DATE an, etwa 2024-03-05</translation>
    </message>
    <message>
        <source>stats takes only --year YYYY, as --year 2024</source>
        <translation>stats nimmt nur --year YYYY an, etwa --year 2024</translation>
    </message>
    <message>
        <source>--from is rednotebook, jrnl, dayone, minidiary or markdown</source>
        <translation>--from ist rednotebook, jrnl, dayone, minidiary oder markdown</translation>
    </message>
    <message>
        <source>import does not know %1</source>
        <translation>import kennt %1 nicht</translation>
    </message>
    <message>
        <source>import needs a PATH</source>
        <translation>import braucht einen PATH</translation>
    </message>
    <message>
        <source>the diary is open in Quillary&apos;s window; close it (or use File &gt; Import Diary... there) and import again</source>
        <translation>das Tagebuch ist im Fenster von Quillary geöffnet; schließen Sie es (oder verwenden Sie dort Datei &gt; Tagebuch importieren...) und importieren Sie erneut</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>nothing was imported: the diary as it is could not be kept in a snapshot first: %1</source>
        <translation>es wurde nichts importiert: das Tagebuch konnte vorher nicht in einer Sicherung festgehalten werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written</source>
        <translation>
            <numerusform>%n Eintrag geschrieben</numerusform>
            <numerusform>%n Einträge geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>--home needs a DIR</source>
        <translation>--home braucht einen DIR</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no COMMAND</source>
        <translation>kein COMMAND</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
</context>
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>Der Eintrag konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>EntrySearch</name>
    <message>
        <source>The entry could not be read</source>
        <translation>Der Eintrag konnte nicht gelesen werden</translation>
    </message>
</context>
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
    <name>Program</name>
    <message>
        <source>Quillary! cannot open the diary: %1</source>
        <translation>Quillary! kann das Tagebuch nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Quillary! is already running</source>
        <translation>Quillary! läuft bereits</translation>
    </message>
    <message numerus="yes">
        <source>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</source>
        <translation>
            <numerusform>Quillary! hat %n Datei, die eine ältere Version für sich selbst angelegt hatte, aus dem Ordner des Tagebuchs nach %1 verschoben. Es wurde nichts gelöscht.</numerusform>
            <numerusform>Quillary! hat %n Dateien, die eine ältere Version für sich selbst angelegt hatte, aus dem Ordner des Tagebuchs nach %1 verschoben. Es wurde nichts gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Eine unterbrochene Wiederherstellung ist abgeschlossen. %n Datei, die währenddessen von einem anderen Computer kam, wird als andere Fassung aufbewahrt: %1</numerusform>
            <numerusform>Eine unterbrochene Wiederherstellung ist abgeschlossen. %n Dateien, die währenddessen von einem anderen Computer kamen, werden als andere Fassungen aufbewahrt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Eine unterbrochene Passwortänderung ist abgeschlossen. %n Datei, die währenddessen von einem anderen Computer kam, wird als andere Fassung aufbewahrt: %1</numerusform>
            <numerusform>Eine unterbrochene Passwortänderung ist abgeschlossen. %n Dateien, die währenddessen von einem anderen Computer kamen, werden als andere Fassungen aufbewahrt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is in a Syncthing folder: Quillary! added the files each machine keeps for itself to %1, so that they are not synced.</source>
        <translation>Das Tagebuch liegt in einem Syncthing-Ordner: Quillary! hat die Dateien, die jeder Computer für sich behält, in %1 eingetragen, damit sie nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>Das Tagebuch ist schreibgeschützt geöffnet: QY.INI hat seine Einstellungen zur starken Verschlüsselung verloren.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1</source>
        <translation>Die heutige Sicherung des Tagebuchs konnte nicht angelegt werden: %1</translation>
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
    <name>ScreenReaderLabels</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A label that ends in a colon and the value of its box, for a screen reader (&quot;Year: 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A box&apos;s name and its value, for a screen reader (&quot;Text colour: Maroon&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s name for a screen reader: a month&apos;s name and its year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day of the calendar for a screen reader: its date, then what its marks show (&quot;has an entry&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TCompareVersions</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotes around a phrase that only one version has, as a screen reader says it.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the list of the first ten phrases, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>Fassungen vergleichen</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>&amp;Diese behalten</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>&amp;Andere behalten</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Only in this version: %1.</source>
        <translation>Nur in dieser Fassung: %1.</translation>
    </message>
    <message>
        <source>Only in the other version: %1.</source>
        <translation>Nur in der anderen Fassung: %1.</translation>
    </message>
    <message>
        <source>These versions are too long to mark their differences.</source>
        <translation>Diese Fassungen sind zu lang, um ihre Unterschiede zu markieren.</translation>
    </message>
    <message>
        <source>The two versions hold the same words.</source>
        <translation>Beide Fassungen enthalten dieselben Wörter.</translation>
    </message>
    <message>
        <source>Words only this version has: %1. Words only the other has: %2. They are marked in each.</source>
        <extracomment>%1 and %2 are numbers of words.</extracomment>
        <translation>Wörter nur in dieser Fassung: %1. Wörter nur in der anderen: %2. Sie sind in beiden markiert.</translation>
    </message>
    <message>
        <source>The other version changed on disk and was read again. </source>
        <extracomment>Comes before the sentence that counts the words only one version has; ends with a space.</extracomment>
        <translation>Die andere Fassung hat sich auf der Festplatte geändert und wurde neu gelesen. </translation>
    </message>
    <message>
        <source>The other version changed on disk and can no longer be read: nothing is settled from this window.</source>
        <translation>Die andere Fassung hat sich auf der Festplatte geändert und kann nicht mehr gelesen werden: in diesem Fenster wird nichts entschieden.</translation>
    </message>
</context>
<context>
    <name>TDateRangeOptions</name>
    <message>
        <source>Print current entry only</source>
        <translation>Nur aktuellen Eintrag drucken</translation>
    </message>
    <message>
        <source>Print all entries</source>
        <translation>Alle Einträge drucken</translation>
    </message>
    <message>
        <source>Print range of dates</source>
        <translation>Zeitraum drucken</translation>
    </message>
    <message>
        <source>Export current entry only</source>
        <translation>Nur aktuellen Eintrag exportieren</translation>
    </message>
    <message>
        <source>Export all entries</source>
        <translation>Alle Einträge exportieren</translation>
    </message>
    <message>
        <source>Export range of dates</source>
        <translation>Zeitraum exportieren</translation>
    </message>
    <message>
        <source>%1 current entry only</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: nur aktueller Eintrag</translation>
    </message>
    <message>
        <source>%1 all entries</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: alle Einträge</translation>
    </message>
    <message>
        <source>%1 range of dates</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: Zeitraum</translation>
    </message>
    <message>
        <source>Print only the currntly showing entry</source>
        <translation>Nur den angezeigten Eintrag drucken</translation>
    </message>
    <message>
        <source>Print only the currently showing entry</source>
        <translation>Nur den angezeigten Eintrag drucken</translation>
    </message>
    <message>
        <source>Print all diary entries</source>
        <translation>Alle Einträge des Tagebuchs drucken</translation>
    </message>
    <message>
        <source>Print diary entries that fall between a starting 
and ending date</source>
        <translation>Die Einträge zwischen einem Anfangs- 
und einem Enddatum drucken</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>Print diary entries starting with this date</source>
        <translation>Einträge ab diesem Datum drucken</translation>
    </message>
    <message>
        <source>Select the starting date from a calendar</source>
        <translation>Anfangsdatum im Kalender wählen</translation>
    </message>
    <message>
        <source>Starting date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>Starting date from a calendar</source>
        <translation>Anfangsdatum aus dem Kalender</translation>
    </message>
    <message>
        <source>Ending Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Print diary entries up to and including this date</source>
        <translation>Einträge bis einschließlich diesem Datum drucken</translation>
    </message>
    <message>
        <source>Select the ending date from a calendar</source>
        <translation>Enddatum im Kalender wählen</translation>
    </message>
    <message>
        <source>Ending date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Ending date from a calendar</source>
        <translation>Enddatum aus dem Kalender</translation>
    </message>
    <message>
        <source>(use: %1)</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;).</extracomment>
        <translation>(Format: %1)</translation>
    </message>
    <message>
        <source>Write dates like %1</source>
        <translation>Daten so schreiben: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please use the date format %1
   Example: %2</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;), %2 today&apos;s date written so.</extracomment>
        <translation>Bitte verwenden Sie das Datumsformat %1
   Beispiel: %2</translation>
    </message>
</context>
<context>
    <name>TDateSelector</name>
    <message>
        <source>Select Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>has an entry</source>
        <extracomment>Said of a day of the calendar after its date.</extracomment>
        <translation>hat einen Eintrag</translation>
    </message>
    <message>
        <source>has another version to settle</source>
        <extracomment>Said of a day of the calendar after its date: a sync engine&apos;s conflict copy waits.</extracomment>
        <translation>hat eine andere Fassung zum Klären</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the notes said of a day.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Year-</source>
        <extracomment>The buttons under the calendar: five share its width.</extracomment>
        <translation>Jahr-</translation>
    </message>
    <message>
        <source>Show the previous year</source>
        <translation>Vorheriges Jahr zeigen</translation>
    </message>
    <message>
        <source>Month-</source>
        <translation>Monat-</translation>
    </message>
    <message>
        <source>Show the previous month</source>
        <translation>Vorherigen Monat zeigen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Show today&apos;s date</source>
        <translation>Heutiges Datum zeigen</translation>
    </message>
    <message>
        <source>Month+</source>
        <translation>Monat+</translation>
    </message>
    <message>
        <source>Show the next month</source>
        <translation>Nächsten Monat zeigen</translation>
    </message>
    <message>
        <source>Year+</source>
        <translation>Jahr+</translation>
    </message>
    <message>
        <source>Show the next year</source>
        <translation>Nächstes Jahr zeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <translation>An diesem &amp;Tag</translation>
    </message>
    <message>
        <source>The entries of this day in earlier years</source>
        <translation>Die Einträge dieses Tages aus früheren Jahren</translation>
    </message>
    <message>
        <source>A red square: the day has an entry.</source>
        <translation>Ein rotes Quadrat: Der Tag hat einen Eintrag.</translation>
    </message>
    <message>
        <source>A hollow square under it: the day also has another version to settle.</source>
        <translation>Ein leeres Quadrat darunter: Der Tag hat auch eine andere Fassung zum Klären.</translation>
    </message>
    <message>
        <source>A # in the corner: %1.</source>
        <extracomment>%1 says which tags (&quot;tagged #walk&quot;).</extracomment>
        <translation>Ein # in der Ecke: %1.</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>that is no folder name</source>
        <translation>das ist kein Ordnername</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>dort gibt es schon etwas mit diesem Namen</translation>
    </message>
</context>
<context>
    <name>TEntryPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>Der Drucker konnte nicht mit dem Drucken beginnen.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
</context>
<context>
    <name>TFindAllForm</name>
    <message>
        <source>%1 (other version)</source>
        <extracomment>A date whose entry&apos;s other version (a sync engine&apos;s conflict copy) holds the text.</extracomment>
        <translation>%1 (andere Fassung)</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Find All Entries Containing</source>
        <translation>In allen Einträgen suchen</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Ganze Wörter</translation>
    </message>
    <message>
        <source>&amp;Newest first</source>
        <translation>&amp;Neueste zuerst</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>Eintrag für %1 geöffnet</translation>
    </message>
</context>
<context>
    <name>THeatMap</name>
    <message>
        <source>Days written in %1</source>
        <translation>Tage mit Eintrag in %1</translation>
    </message>
    <message>
        <source>%1: no entry</source>
        <translation>%1: kein Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln words</source>
        <extracomment>A day of the year&apos;s map and its entry&apos;s words.</extracomment>
        <translation>
            <numerusform>%1: %Ln Wort</numerusform>
            <numerusform>%1: %Ln Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A day of the year&apos;s map and what marks it (&quot;tagged #walk&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TImportDiaryForm</name>
    <message>
        <source>%1: nothing written in it, left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: nichts darin geschrieben, ausgelassen</translation>
    </message>
    <message>
        <source>%1: no date in its name (a daily note is named as 2024-03-05.md), left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: kein Datum im Namen (eine tägliche Notiz heißt etwa 2024-03-05.md), ausgelassen</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Tagebuch importieren</translation>
    </message>
    <message>
        <source>Bring in the diary of another program: a RedNotebook data folder, a jrnl export or journal, a Day One export (.zip), a Mini Diary export, or a folder of daily Markdown notes. Entries you have keep their text; what is imported is added after it.</source>
        <translation>Übernehmen Sie das Tagebuch eines anderen Programms: einen RedNotebook-Datenordner, einen jrnl-Export oder ein jrnl-Journal, einen Day-One-Export (.zip), einen Mini-Diary-Export oder einen Ordner täglicher Markdown-Notizen. Vorhandene Einträge behalten ihren Text; Importiertes wird danach angefügt.</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>Choose Fi&amp;le...</source>
        <translation>Datei w&amp;ählen...</translation>
    </message>
    <message>
        <source>&amp;Diary to import:</source>
        <translation>&amp;Zu importierendes Tagebuch:</translation>
    </message>
    <message>
        <source>Find out from what it holds</source>
        <translation>Am Inhalt erkennen</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Choose a folder or a file to see what it holds.</source>
        <translation>Wählen Sie einen Ordner oder eine Datei, um zu sehen, was darin ist.</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Was der Import tun würde</translation>
    </message>
    <message>
        <source>What cannot be &amp;read:</source>
        <translation>&amp;Nicht lesbar:</translation>
    </message>
    <message>
        <source>What cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The diary&apos;s folder</source>
        <translation>Ordner des Tagebuchs</translation>
    </message>
    <message>
        <source>The diary&apos;s export</source>
        <translation>Export des Tagebuchs</translation>
    </message>
    <message>
        <source>Diary exports (*.json *.zip *.txt);;All files (*)</source>
        <translation>Tagebuch-Exporte (*.json *.zip *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This is no diary Quillary can import.</source>
        <translation>Dies ist kein Tagebuch, das Quillary importieren kann.</translation>
    </message>
    <message>
        <source>%1: nothing of this can be imported. %2</source>
        <extracomment>%1 is the other program&apos;s name, %2 why its diary cannot be read.</extracomment>
        <translation>%1: davon kann nichts importiert werden. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n dates with something new</source>
        <extracomment>%1 is the other program&apos;s name; %n how many dates its diary has that are new here.</extracomment>
        <translation>
            <numerusform>%1: %n Tag mit Neuem</numerusform>
            <numerusform>%1: %n Tage mit Neuem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries, %1 added to entries you have</source>
        <extracomment>%n is how many new entries the import makes, %1 how many entries it adds to.</extracomment>
        <translation>
            <numerusform>%n neuer Eintrag, %1 vorhandene Einträge ergänzt</numerusform>
            <numerusform>%n neue Einträge, %1 vorhandene Einträge ergänzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imported before, left out</source>
        <extracomment>%n is how many entries of the other diary an earlier import brought in already.</extracomment>
        <translation>
            <numerusform>%n schon früher importiert, ausgelassen</numerusform>
            <numerusform>%n schon früher importiert, ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in %1 since imported: added again after the day&apos;s text, marked</source>
        <extracomment>%n is how many entries of the other diary changed in the other program (%1) since an earlier import brought them in.</extracomment>
        <translation>
            <numerusform>%n seit dem Import in %1 geändert: erneut nach dem Text des Tages angefügt, markiert</numerusform>
            <numerusform>%n seit dem Import in %1 geändert: erneut nach dem Text des Tages angefügt, markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing new to import.</source>
        <translation>Es gibt nichts Neues zu importieren.</translation>
    </message>
    <message>
        <source>Everything it holds can be read.</source>
        <translation>Alles darin kann gelesen werden.</translation>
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
    <name>TLookForAll</name>
    <message>
        <source>Find text from any entry</source>
        <translation>Text in allen Einträgen suchen</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>S&amp;prache und Rechtschreibung...</translation>
    </message>
</context>
<context>
    <name>TManageTemplatesForm</name>
    <message>
        <source>Manage Templates</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>&amp;Templates:</source>
        <translation>&amp;Vorlagen:</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>New days start &amp;from:</source>
        <translation>Neue Tage beginnen &amp;mit:</translation>
    </message>
    <message>
        <source>New days start from</source>
        <translation>Neue Tage beginnen mit</translation>
    </message>
    <message>
        <source>A new day&apos;s page shows the template filled in; nothing is saved until you write on it.</source>
        <translation>Die Seite eines neuen Tages zeigt die ausgefüllte Vorlage; gespeichert wird erst, wenn Sie darauf schreiben.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>(no template)</source>
        <translation>(keine Vorlage)</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Die Vorlage %1 löschen?</translation>
    </message>
</context>
<context>
    <name>TOnThisDayForm</name>
    <message>
        <source>On This Day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>mmmm d</source>
        <extracomment>The pattern of a month and day (&quot;December 14&quot;): mmmm the month&apos;s name, d the day, text in quotes as it is.</extracomment>
        <translation>d. mmmm</translation>
    </message>
    <message>
        <source>No entry of %1 in earlier years.</source>
        <translation>Kein Eintrag vom %1 aus früheren Jahren.</translation>
    </message>
    <message>
        <source>%1 in earlier years, the latest first:</source>
        <translation>Der %1 in früheren Jahren, der jüngste zuerst:</translation>
    </message>
    <message>
        <source>Earlier entries</source>
        <translation>Frühere Einträge</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (29 February)</source>
        <extracomment>An entry of 29 February shown on 28 February of a year without it.</extracomment>
        <translation>%1 (29. Februar)</translation>
    </message>
    <message>
        <source>&amp;Say at start when today has entries from earlier years</source>
        <translation>Beim &amp;Start zeigen, ob der heutige Tag Einträge aus früheren Jahren hat</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Print each page separately</source>
        <translation>Jede Seite einzeln drucken</translation>
    </message>
    <message>
        <source>Print each diary entry (day) on its own page</source>
        <translation>Jeden Eintrag (Tag) auf einer eigenen Seite drucken</translation>
    </message>
    <message>
        <source>Merge pages </source>
        <translation>Seiten zusammenfassen </translation>
    </message>
    <message>
        <source>Print as many diary entries per page as possible to conserve paper</source>
        <translation>So viele Einträge wie möglich auf eine Seite drucken, um Papier zu sparen</translation>
    </message>
</context>
<context>
    <name>TPrintStatusForm</name>
    <message>
        <source>Print Status</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken läuft</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>%1 is the date of the entry just printed.</extracomment>
        <translation>Gedruckt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and were not printed:</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gelesen werden und wurde nicht gedruckt:</numerusform>
            <numerusform>%n Einträge konnten nicht gelesen werden und wurden nicht gedruckt:</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - too many pages</source>
        <translation>Fehler – zu viele Seiten</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TRenameTagDialog</name>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name of #%1 (a tag that exists merges the two):</source>
        <translation>&amp;Neuer Name für #%1 (ein vorhandenes Schlagwort führt beide zusammen):</translation>
    </message>
    <message>
        <source>New name of #%1</source>
        <translation>Neuer Name für #%1</translation>
    </message>
    <message>
        <source>A tag is one word of letters, digits, - and _, with a letter.</source>
        <translation>Ein Schlagwort ist ein Wort aus Buchstaben, Ziffern, - und _, mit mindestens einem Buchstaben.</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Snapshots are turned off ([Backups] Keep=0 in QY.INI). Restoring one of those below replaces every entry with the snapshot&apos;s.</source>
        <translation>Sicherungen sind ausgeschaltet ([Backups] Keep=0 in QY.INI). Eine der folgenden wiederherzustellen ersetzt jeden Eintrag durch den der Sicherung.</translation>
    </message>
    <message>
        <source>Quillary! keeps a snapshot of the diary each day it starts and at each password change (the last %1). Restoring one replaces every entry with the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <extracomment>%1 is how many snapshots are kept.</extracomment>
        <translation>Quillary! legt an jedem Tag, an dem es startet, und bei jeder Passwortänderung eine Sicherung des Tagebuchs an (die letzten %1 bleiben). Eine wiederherzustellen ersetzt jeden Eintrag durch den der Sicherung; das Tagebuch, wie es jetzt ist, wird vorher in einer neuen Sicherung festgehalten.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>(in the diary folder)</source>
        <translation>(im Ordner des Tagebuchs)</translation>
    </message>
    <message>
        <source>There is no snapshot yet.</source>
        <translation>Es gibt noch keine Sicherung.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TShowOpeningMessage</name>
    <message>
        <source>Quillary! is intended solely for your personal recreational use. Please do not rely on it for critical data storage.</source>
        <translation>Quillary! ist allein für Ihren persönlichen Gebrauch in der Freizeit gedacht. Bitte verlassen Sie sich nicht darauf, um wichtige Daten aufzubewahren.</translation>
    </message>
    <message>
        <source>While Quillary! makes every attempt to keep the data safe, we cannot prevent data damage from such things as power failures, hard drive crashes, etc.</source>
        <translation>Quillary! tut alles, um die Daten sicher aufzubewahren, doch Schäden durch Stromausfälle, defekte Festplatten usw. können wir nicht verhindern.</translation>
    </message>
    <message>
        <source>Therefore, it is up to you to ensure that you make frequent backups of all files in the %1 subdirectory, as well as the QY.INI file.</source>
        <extracomment>%1 is the folder of the diary&apos;s entries.</extracomment>
        <translation>Sorgen Sie deshalb selbst für häufige Sicherungen aller Dateien im Unterordner %1 sowie der Datei QY.INI.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Words per entry</source>
        <translation>Wörter je Eintrag</translation>
    </message>
    <message>
        <source>Words in the year</source>
        <translation>Wörter im Jahr</translation>
    </message>
    <message>
        <source>Longest run</source>
        <extracomment>The most days in a row with an entry.</extracomment>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Current run</source>
        <extracomment>The days in a row with an entry up to today.</extracomment>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Most-written month</source>
        <translation>Stärkster Monat</translation>
    </message>
    <message>
        <source>Most-written weekday</source>
        <translation>Stärkster Wochentag</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Diary Statistics</source>
        <translation>Tagebuch-Statistik</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Each square is a day, darker for a longer entry.
Click one, or choose it with the arrow keys and press Enter, to open it.</source>
        <translation>Jedes Quadrat ist ein Tag, je dunkler, desto länger der Eintrag.
Zum Öffnen anklicken oder mit den Pfeiltasten wählen und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Diary %1.png</source>
        <extracomment>The name the picture of a year is offered to be saved under.</extracomment>
        <translation>Tagebuch %1.png</translation>
    </message>
    <message>
        <source>Counting the entries...</source>
        <translation>Einträge werden gezählt...</translation>
    </message>
    <message>
        <source>Counting the entries... %1 so far</source>
        <translation>Einträge werden gezählt... bisher %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and are not counted: %1</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gelesen werden und ist nicht mitgezählt: %1</numerusform>
            <numerusform>%n Einträge konnten nicht gelesen werden und sind nicht mitgezählt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <extracomment>A run of one day: its date.</extracomment>
        <translation>1 Tag, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days, %1 to %2</source>
        <extracomment>A run of days: how many, its first and its last date.</extracomment>
        <translation>
            <numerusform>%Ln Tag, %1 bis %2</numerusform>
            <numerusform>%Ln Tage, %1 bis %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Words in %1</source>
        <translation>Wörter in %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The words of a year and its entries: &quot;1,234 in 5 entries&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A ring: %1.</source>
        <extracomment>Under the year&apos;s map when days of chosen tags are marked; %1 says which (&quot;tagged #walk&quot;).</extracomment>
        <translation>Ein Kreis: %1.</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Das Bild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 wurde nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>TTagsForm</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1: %2, the last on %3</source>
        <extracomment>What a screen reader says of a tag: its name, how many entries hold it, the date of the last.</extracomment>
        <translation>#%1: %2, der letzte am %3</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(und %n weiterer)</numerusform>
            <numerusform>(und %n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>the last on %1</source>
        <translation>der letzte am %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The column of the date of a tag&apos;s last entry.</extracomment>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Schlagwörter:</translation>
    </message>
    <message>
        <source>Most used first</source>
        <translation>Häufigste zuerst</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>Order of the tags</source>
        <translation>Reihenfolge der Schlagwörter</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>Ctrl or Shift with a click or the arrows chooses several tags</source>
        <translation>Strg oder Umschalt mit Klick oder Pfeiltasten wählt mehrere Schlagwörter</translation>
    </message>
    <message>
        <source>A&amp;ll of the chosen tags</source>
        <translation>A&amp;lle gewählten Schlagwörter</translation>
    </message>
    <message>
        <source>An&amp;y of them</source>
        <translation>Ei&amp;nes davon</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>Entries with the chosen tags</source>
        <translation>Einträge mit den gewählten Schlagwörtern</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Rename the tag in every entry, or merge it into another (F2)</source>
        <translation>Das Schlagwort in jedem Eintrag umbenennen oder mit einem anderen zusammenführen (F2)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Counting the tags...</source>
        <translation>Schlagwörter werden gezählt...</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>Keine Schlagwörter</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n Schlagwort</numerusform>
            <numerusform>%n Schlagwörter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n entries could not be read: %1)</source>
        <extracomment>After the count of tags; %1 is the first unreadable entry&apos;s reason.</extracomment>
        <translation>
            <numerusform>(%n Eintrag konnte nicht gelesen werden: %1)</numerusform>
            <numerusform>(%n Einträge konnten nicht gelesen werden: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>tagged %1</source>
        <extracomment>Said of the entries of the chosen tags: &quot;tagged #walk and #rain&quot;.</extracomment>
        <translation>mit %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Listing the entries...</source>
        <translation>Einträge werden gesucht...</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A count of entries, then the tags they hold: &quot;3 entries tagged #walk&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A date and the line of its entry around the tag.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>Eintrag für %1 geöffnet</translation>
    </message>
    <message>
        <source>A snapshot of the diary is kept first: File &gt; Restore from Backup undoes it.</source>
        <translation>Vorher wird eine Sicherung des Tagebuchs angelegt: Datei &gt; Aus Sicherung wiederherstellen macht es rückgängig.</translation>
    </message>
    <message>
        <source>No entry holds #%1 now.</source>
        <translation>Kein Eintrag enthält jetzt #%1.</translation>
    </message>
    <message>
        <source>Merge #%1 into #%2? #%1 becomes #%2 in %3; #%2 is in %4 already. %5</source>
        <extracomment>%3 and %4 are counts of entries (&quot;3 entries&quot;), %5 says how to undo it.</extracomment>
        <translation>#%1 mit #%2 zusammenführen? #%1 wird in %3 zu #%2; #%2 steht schon in %4. %5</translation>
    </message>
    <message>
        <source>Rename #%1 to #%2 in %3? %4</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;), %4 says how to undo it.</extracomment>
        <translation>#%1 in %3 in #%2 umbenennen? %4</translation>
    </message>
    <message>
        <source>#%1 was not renamed: the diary as it is could not be kept in a snapshot first: %2</source>
        <translation>#%1 wurde nicht umbenannt: Vorher ließ sich keine Sicherung des Tagebuchs anlegen: %2</translation>
    </message>
    <message>
        <source>#%1 is now #%2 in %3.</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;).</extracomment>
        <translation>#%1 ist jetzt #%2 in %3.</translation>
    </message>
    <message>
        <source>Not written, each as it was (%1):
%2</source>
        <translation>Nicht geschrieben, jeweils unverändert (%1):
%2</translation>
    </message>
    <message>
        <source>Left as they are, the tag written there in pieces of different formatting (rename it on the page): %1:
%2</source>
        <translation>Unverändert, weil das Schlagwort dort in Stücken unterschiedlicher Formatierung steht (benennen Sie es auf der Seite um): %1:
%2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>Der Eintrag vom %1 konnte nicht gelesen werden</translation>
    </message>
</context>
</TS>
