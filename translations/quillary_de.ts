<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a journal of this version</source>
        <translation>%1 ist kein Protokoll dieser Version</translation>
    </message>
    <message>
        <source>Unable to make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is gone or holds no Entries folder; nothing was changed</source>
        <translation>die Sicherung %1 fehlt oder enthält keinen Ordner Entries; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the snapshot %1 holds no QY.INI; nothing was changed</source>
        <translation>die Sicherung %1 enthält keine QY.INI; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the snapshot %1 holds %2 of the %3 files it was made with; nothing was changed</source>
        <translation>die Sicherung %1 enthält nur %2 der %3 Dateien, mit denen sie angelegt wurde; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the copy of %1 is not whole (%2 of %3 files); nothing was changed</source>
        <translation>die Kopie von %1 ist unvollständig (%2 von %3 Dateien); es wurde nichts geändert</translation>
    </message>
    <message>
        <source>before the password change</source>
        <translation>vor der Passwortänderung</translation>
    </message>
    <message>
        <source>after the password change</source>
        <translation>nach der Passwortänderung</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>vor einer Wiederherstellung</translation>
    </message>
</context>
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
    <name>Convert</name>
    <message>
        <source>QUILLRY.DBF has no DATE field or no ENTRY memo.</source>
        <translation>QUILLRY.DBF hat kein Feld DATE oder kein Memo ENTRY.</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Eintrag vom %1 wird verarbeitet</translation>
    </message>
    <message>
        <source>Encrypting entry for %1</source>
        <translation>Eintrag vom %1 wird verschlüsselt</translation>
    </message>
    <message>
        <source>The folder Entries could not be made.</source>
        <translation>Der Ordner Entries konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Old file format detected. Would you like to<byte value="xd"/>convert to the new file format now? (Press No<byte value="xd"/>if you wish to make backups of your datafiles<byte value="xd"/>first)</source>
        <translation>Altes Dateiformat erkannt. Möchten Sie jetzt in das neue Dateiformat umwandeln? (Wählen Sie Nein, wenn Sie zuerst Sicherungen Ihrer Dateien anlegen möchten.)</translation>
    </message>
    <message>
        <source>The old diary could not be converted: %1 Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.</source>
        <translation>Das alte Tagebuch konnte nicht umgewandelt werden: %1 Es wurde nichts umgewandelt; QUILLRY.DBF und QUILLRY.FPT sind unverändert.</translation>
    </message>
</context>
<context>
    <name>ConvertNotify</name>
    <message>
        <source>Converting to new Quillary! file format....</source>
        <translation>Umwandlung in das neue Dateiformat von Quillary!...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Input file does not exist.</source>
        <translation>Die Eingabedatei existiert nicht.</translation>
    </message>
    <message>
        <source>InputFile and OutputFile must be different files.</source>
        <translation>Eingabe- und Ausgabedatei müssen verschiedene Dateien sein.</translation>
    </message>
</context>
<context>
    <name>DateFormats</name>
    <message>
        <source>dddd, mmmm d, yyyy</source>
        <extracomment>The pattern of the date above each page, in printed headings and lists of snapshots: dddd the weekday, d the day, mmmm the month&apos;s name, yyyy the year; &apos;text&apos; in quotes as it is.</extracomment>
        <translation>dddd, d. mmmm yyyy</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>plain text</source>
        <translation>reiner Text</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>Markdown-Tagesnotizen</translation>
    </message>
    <message>
        <source>one HTML book</source>
        <translation>ein HTML-Buch</translation>
    </message>
    <message>
        <source>a jrnl journal</source>
        <translation>ein jrnl-Journal</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>The record of imports %1 cannot be read: %2</source>
        <translation>Das Importprotokoll %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, left out</source>
        <translation>%1: größer als %2 MB, ausgelassen</translation>
    </message>
    <message>
        <source>%1: no picture Quillary can read</source>
        <translation>%1: kein Bild, das Quillary lesen kann</translation>
    </message>
    <message>
        <source>%1: something other than an entry has its name; left out</source>
        <translation>%1: Etwas anderes als ein Eintrag trägt diesen Namen; ausgelassen</translation>
    </message>
    <message>
        <source>source: %1 (%2)</source>
        <extracomment>A line of the import&apos;s preview: the path and the name of the program whose diary it is.</extracomment>
        <translation>Quelle: %1 (%2)</translation>
    </message>
    <message>
        <source>dates: %1</source>
        <translation>Tage: %1</translation>
    </message>
    <message>
        <source>new entries: %1</source>
        <translation>Neue Einträge: %1</translation>
    </message>
    <message>
        <source>added to existing entries: %1</source>
        <translation>Ergänzte Einträge: %1</translation>
    </message>
    <message>
        <source>pictures: %1</source>
        <translation>Bilder: %1</translation>
    </message>
    <message>
        <source>already imported: %1</source>
        <translation>Bereits importiert: %1</translation>
    </message>
    <message>
        <source>changed since imported: %1</source>
        <translation>Seit dem Import geändert: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>%1 changed since the preview; left out</source>
        <translation>%1 hat sich seit der Vorschau geändert; ausgelassen</translation>
    </message>
</context>
<context>
    <name>DiaryKey</name>
    <message>
        <source>the encryption library could not be set up</source>
        <translation>die Verschlüsselungsbibliothek konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>the key could not be derived (not enough memory for %1 MB?)</source>
        <translation>der Schlüssel konnte nicht abgeleitet werden (nicht genug Speicher für %1 MB?)</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>die Passphrase ist falsch</translation>
    </message>
    <message>
        <source>the diary is strongly encrypted and its key is not at hand</source>
        <translation>das Tagebuch ist stark verschlüsselt, und sein Schlüssel liegt nicht vor</translation>
    </message>
    <message>
        <source>it is sealed under another password (strong encryption) than the diary&apos;s</source>
        <translation>die Datei ist mit einem anderen Passwort (starke Verschlüsselung) verschlüsselt als das Tagebuch</translation>
    </message>
    <message>
        <source>it is sealed under another password, or it is no entry</source>
        <translation>die Datei ist mit einem anderen Passwort verschlüsselt oder ist kein Eintrag</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s, or damaged</source>
        <translation>die Datei ist mit einem anderen Passwort als dem des Tagebuchs verschlüsselt oder beschädigt</translation>
    </message>
    <message>
        <source>it is sealed under another passphrase than the diary&apos;s (an earlier one), or it was damaged or altered, or it belongs to another date</source>
        <translation>die Datei ist mit einer anderen (früheren) Passphrase als der des Tagebuchs verschlüsselt, oder sie wurde beschädigt oder verändert, oder sie gehört zu einem anderen Datum</translation>
    </message>
    <message>
        <source>it is not strongly encrypted like the rest of the diary</source>
        <translation>die Datei ist nicht stark verschlüsselt wie der Rest des Tagebuchs</translation>
    </message>
    <message>
        <source>QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! does not know</source>
        <translation>QY.INI verlangt ein Verschlüsselungsverfahren (Cipher=%1), das diese Version von Quillary! nicht kennt</translation>
    </message>
    <message>
        <source>QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond what Quillary! writes (at most %3 and %4): the file was changed, and the diary&apos;s key is not derived with it</source>
        <translation>QY.INI verlangt eine Schlüsselableitung (OpsLimit=%1, MemLimit=%2) weit über dem, was Quillary! schreibt (höchstens %3 und %4): Die Datei wurde verändert, und der Schlüssel des Tagebuchs wird nicht damit abgeleitet</translation>
    </message>
    <message>
        <source>the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit or Check is missing or not valid), so the diary&apos;s key cannot be made</source>
        <translation>der Abschnitt [Security] von QY.INI ist beschädigt (Salt, OpsLimit, MemLimit oder Check fehlt oder ist ungültig), daher kann der Schlüssel des Tagebuchs nicht gebildet werden</translation>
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
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n Datei kam unverschlüsselt in den Ordner Entries, geschrieben auf einem Computer, auf dem das Tagebuch noch kein Passwort hatte: %1. Sie ist jetzt mit dem Passwort des Tagebuchs verschlüsselt.</numerusform>
            <numerusform>%n Dateien kamen unverschlüsselt in den Ordner Entries, geschrieben auf einem Computer, auf dem das Tagebuch noch kein Passwort hatte: %1. Sie sind jetzt mit dem Passwort des Tagebuchs verschlüsselt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n Datei im Ordner Entries wurde unter einem früheren Passwort des Tagebuchs geschrieben, auf einem Computer, der während der Änderung nicht verbunden war: %1. Bitte geben Sie dieses frühere Passwort ein und klicken Sie auf OK, um sie unter das aktuelle Passwort zu bringen; „Schließen“ %2</numerusform>
            <numerusform>%n Dateien im Ordner Entries wurden unter einem früheren Passwort des Tagebuchs geschrieben, auf einem Computer, der während der Änderung nicht verbunden war: %1. Bitte geben Sie dieses frühere Passwort ein und klicken Sie auf OK, um sie unter das aktuelle Passwort zu bringen; „Schließen“ %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierKeys</name>
    <message>
        <source>%1 was not sealed under the diary&apos;s password: %2</source>
        <translation>%1 wurde nicht mit dem Passwort des Tagebuchs verschlüsselt: %2</translation>
    </message>
</context>
<context>
    <name>EntryBatch</name>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFiles</name>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>%1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>EntryManifest</name>
    <message>
        <source>%1 was not written: the diary&apos;s key is not at hand.</source>
        <translation>%1 wurde nicht geschrieben: Der Schlüssel des Tagebuchs liegt nicht vor.</translation>
    </message>
    <message>
        <source>%1 (an older version put back)</source>
        <translation>%1 (eine ältere Fassung zurückgelegt)</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (ersetzt)</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message>
        <source>the record of %1 (put back)</source>
        <translation>die Aufzeichnung von %1 (zurückgelegt)</translation>
    </message>
    <message>
        <source>the record of %1 (deleted)</source>
        <translation>die Aufzeichnung von %1 (gelöscht)</translation>
    </message>
    <message>
        <source>the record of %1 (altered)</source>
        <translation>die Aufzeichnung von %1 (verändert)</translation>
    </message>
    <message>
        <source>%1 (a file no record knows, not under the diary&apos;s password)</source>
        <translation>%1 (eine Datei, die keine Aufzeichnung kennt, nicht mit dem Passwort des Tagebuchs verschlüsselt)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>A list of changes found, and how many more were found</extracomment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Changed outside Quillary!: %1. If you did not do this, compare with a backup.</source>
        <translation>Außerhalb von Quillary! geändert: %1. Falls Sie das nicht waren, vergleichen Sie mit einer Sicherung.</translation>
    </message>
    <message>
        <source>Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you did not do this, compare with a backup.</source>
        <extracomment>The date and time this computer last wrote in the diary, and a list of the changes found</extracomment>
        <translation>Außerhalb von Quillary! geändert, seit es hier zuletzt am %1 um %2 geschrieben hat: %3. Falls Sie das nicht waren, vergleichen Sie mit einer Sicherung.</translation>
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
    <name>EntryVersions</name>
    <message>
        <source>saved on %1 at %2</source>
        <extracomment>Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>gespeichert am %1 um %2</translation>
    </message>
    <message>
        <source>saved on %1 on %2 at %3</source>
        <extracomment>The name of the other computer, the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>gespeichert auf %1 am %2 um %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>%1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be set aside: no free name</source>
        <translation>%1 konnte nicht beiseitegelegt werden: kein freier Name</translation>
    </message>
    <message>
        <source>%1 could not be set aside: %2</source>
        <translation>%1 konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportRecord</name>
    <message>
        <source>it was damaged or altered</source>
        <translation>die Datei wurde beschädigt oder verändert</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s</source>
        <translation>die Datei ist mit einem anderen Passwort als dem des Tagebuchs verschlüsselt</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>der Schlüssel des Tagebuchs liegt nicht vor</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>%1: entry %2 has no creation date</source>
        <translation>%1: Eintrag %2 hat kein Erstellungsdatum</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing</source>
        <translation>%1: Das Foto %2 vom %3 fehlt</translation>
    </message>
    <message>
        <source>%1: %2 %3; nothing of it is imported</source>
        <translation>%1: %2 %3; nichts davon wird importiert</translation>
    </message>
    <message>
        <source>%1: its journals unpack to %2 MB, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: Seine Journale ergeben entpackt %2 MB, mehr als die %3 MB, die ein Import liest; nichts davon wird importiert</translation>
    </message>
    <message>
        <source>%1: holds no journal (.json)</source>
        <translation>%1: enthält kein Journal (.json)</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing from the zip</source>
        <translation>%1: Das Foto %2 vom %3 fehlt in der ZIP-Datei</translation>
    </message>
    <message>
        <source>Markdown notes</source>
        <translation>Markdown-Notizen</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>%1: %2 is read from a folder</source>
        <translation>%1: %2 wird aus einem Ordner gelesen</translation>
    </message>
    <message>
        <source>%1: %2 is read from a file</source>
        <translation>%1: %2 wird aus einer Datei gelesen</translation>
    </message>
    <message>
        <source>%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or Markdown notes)</source>
        <translation>%1: kein Tagebuch, das Quillary kennt (RedNotebook, jrnl, Day One, Mini Diary oder Markdown-Notizen)</translation>
    </message>
    <message>
        <source>%1: entry %2 has no date as 2024-03-05</source>
        <translation>%1: Eintrag %2 hat kein Datum wie 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is dated otherwise than [2024-03-05 09:30] (jrnl&apos;s timeformat &quot;%Y-%m-%d %H:%M&quot;); the entry is left out</source>
        <translation>%1: Zeile %2: „%3“ ist anders datiert als [2024-03-05 09:30] (timeformat von jrnl „%Y-%m-%d %H:%M“); der Eintrag wird ausgelassen</translation>
    </message>
    <message>
        <source>%1: line %2 belongs to no entry</source>
        <translation>%1: Zeile %2 gehört zu keinem Eintrag</translation>
    </message>
    <message>
        <source>%1: line %2: no date and time as [2024-03-05 09:30]</source>
        <translation>%1: Zeile %2: kein Datum und keine Uhrzeit wie [2024-03-05 09:30]</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no date as 2024-03-05</source>
        <translation>%1: „%2“ ist kein Datum wie 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: cut short or damaged (a quoted text or a day does not end); RedNotebook would not open it, and none of its days is imported</source>
        <translation>%1: unvollständig oder beschädigt (ein Text in Anführungszeichen oder ein Tag endet nicht); RedNotebook würde die Datei nicht öffnen, und keiner ihrer Tage wird importiert</translation>
    </message>
    <message>
        <source>%1: line %2: no day of %3-%4</source>
        <translation>%1: Zeile %2: kein Tag von %3-%4</translation>
    </message>
    <message>
        <source>%1: larger than 64 MB, left out</source>
        <translation>%1: größer als 64 MB, ausgelassen</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1 (Windows-1252)</source>
        <translation>%1: kein UTF-8; als Latin-1 (Windows-1252) gelesen</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1</source>
        <translation>%1: kein UTF-8; als Latin-1 gelesen</translation>
    </message>
    <message>
        <source>%1: at byte %2: %3</source>
        <translation>%1: bei Byte %2: %3</translation>
    </message>
    <message>
        <source>%1: holds %2 MB to read, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: enthält %2 MB zum Lesen, mehr als die %3 MB, die ein Import liest; nichts davon wird importiert</translation>
    </message>
    <message>
        <source>%1: the picture %2 of %3 is missing</source>
        <translation>%1: Das Bild %2 vom %3 fehlt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>larger than %1 MB, left out</source>
        <translation>größer als %1 MB, ausgelassen</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>unpacks to %1 MB from %2 KB, more than %3 times its size: a zip bomb, not read</source>
        <translation>ergibt entpackt %1 MB aus %2 KB, mehr als das %3-Fache seiner Größe: eine ZIP-Bombe, nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 ist nicht in %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>IniConflicts</name>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI nennt keine starke Verschlüsselung, aber die Einträge des Tagebuchs sind stark verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert</translation>
    </message>
    <message>
        <source>QY.INI names no password, but the diary&apos;s entries are enciphered under one: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI nennt kein Passwort, aber die Einträge des Tagebuchs sind mit einem verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>die Sicherung vom %1</translation>
    </message>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!. No copy of them was found, so the diary opens read-only.</source>
        <translation>QY.INI nennt keine starke Verschlüsselung, aber die Einträge des Tagebuchs sind stark verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert. Es wurde keine Kopie davon gefunden, daher wird das Tagebuch schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>QY.INI lost the diary&apos;s strong encryption settings; %1 still holds them. Please enter the diary&apos;s passphrase and press OK to take them back; Close opens the diary read-only.</source>
        <translation>QY.INI hat die Einstellungen der starken Verschlüsselung des Tagebuchs verloren; %1 enthält sie noch. Bitte geben Sie die Passphrase des Tagebuchs ein und klicken Sie auf OK, um sie zurückzuholen; „Schließen“ öffnet das Tagebuch schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1, a copy of QY.INI that a sync tool kept, names another password than QY.INI. The entries are not sealed under it, so Quillary! keeps QY.INI&apos;s and leaves the copy as it is.</source>
        <translation>%1, eine Kopie von QY.INI, die ein Sync-Programm aufbewahrt hat, nennt ein anderes Passwort als QY.INI. Die Einträge sind nicht damit verschlüsselt, daher behält Quillary! das Passwort von QY.INI und lässt die Kopie unverändert.</translation>
    </message>
    <message>
        <source>strong encryption</source>
        <extracomment>Fills %1 of &quot;The entries are sealed under %1 that QY.INI lost ...&quot;</extracomment>
        <translation>einer starken Verschlüsselung</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>einem Passwort</translation>
    </message>
    <message>
        <source>The entries are sealed under %1 that QY.INI lost when two machines changed it at once; %2 still holds it. Take it back from there? Its password is asked first.</source>
        <translation>Die Einträge sind mit %1 verschlüsselt; QY.INI hat diese Einstellung verloren, als zwei Computer die Datei gleichzeitig änderten, %2 enthält sie noch. Von dort zurückholen? Zuerst wird das Passwort abgefragt.</translation>
    </message>
    <message>
        <source>Please enter the password the diary&apos;s entries are sealed under (kept in %1) and press OK.</source>
        <translation>Bitte geben Sie das Passwort ein, mit dem die Einträge des Tagebuchs verschlüsselt sind (aufbewahrt in %1), und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>QY.INI names the diary&apos;s password again, as %1 kept it.</source>
        <translation>QY.INI nennt wieder das Passwort des Tagebuchs, wie %1 es aufbewahrt hat.</translation>
    </message>
    <message>
        <source>%1 was not merged into QY.INI: %2</source>
        <translation>%1 wurde nicht in QY.INI übernommen: %2</translation>
    </message>
    <message>
        <source>%1 is merged into QY.INI, but it stays in the diary folder: %2</source>
        <translation>%1 wurde in QY.INI übernommen, bleibt aber im Ordner des Tagebuchs: %2</translation>
    </message>
    <message>
        <source>QY.INI was changed on two machines at once. From the other machine&apos;s version (%1) came in: %2. Where both had a setting, QY.INI&apos;s stays. The copy is kept in %3.</source>
        <translation>QY.INI wurde auf zwei Computern gleichzeitig geändert. Aus der Fassung des anderen Computers (%1) wurde übernommen: %2. Wo beide eine Einstellung hatten, bleibt die von QY.INI. Die Kopie wird in %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1, because it cannot be read (%2)</source>
        <translation>In %1 kann nicht geschrieben werden, weil die Datei nicht gelesen werden kann (%2)</translation>
    </message>
</context>
<context>
    <name>KeySettings</name>
    <message>
        <source>The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed outside Quillary. The passphrase was not tried; put those values back in the [Security] section of QY.INI.</source>
        <translation>Die Schlüsseleinstellungen in QY.INI (OpsLimit=%1, MemLimit=%2) weichen von denen ab, mit denen das Tagebuch verschlüsselt wurde (OpsLimit=%3, MemLimit=%4, wie %5 sie aufbewahrt): Die Einstellungen wurden außerhalb von Quillary geändert. Die Passphrase wurde nicht geprüft; tragen Sie diese Werte wieder im Abschnitt [Security] von QY.INI ein.</translation>
    </message>
</context>
<context>
    <name>MachineFolders</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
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
    <name>OpeningPassword</name>
    <message>
        <source>Quillary! cannot open the diary: %1.</source>
        <translation>Quillary! kann das Tagebuch nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>Quillary! - Password Required</source>
        <translation>Quillary! - Passwort erforderlich</translation>
    </message>
    <message>
        <source>Please enter your password and press OK</source>
        <translation>Bitte geben Sie Ihr Passwort ein und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Opening the diary...</source>
        <translation>Tagebuch wird geöffnet...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) were lowered since the diary was encrypted.</source>
        <translation>Das Passwort ist leider falsch, oder die Schlüsseleinstellungen in QY.INI (OpsLimit, MemLimit) wurden gesenkt, seit das Tagebuch verschlüsselt wurde.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s: they are higher than Quillary! writes.</source>
        <translation>Das Passwort ist leider falsch, oder die Schlüsseleinstellungen in QY.INI (OpsLimit, MemLimit) weichen von denen des Programms ab: Die Werte sind höher, als Quillary! sie schreibt.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password</source>
        <translation>Das Passwort ist leider falsch</translation>
    </message>
</context>
<context>
    <name>ParagraphUnits</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Die Zahl ist zu groß</translation>
    </message>
</context>
<context>
    <name>PassphraseStrength</name>
    <message>
        <source>Weak: a common word or pattern, among the first a guesser tries</source>
        <translation>Schwach: ein gängiges Wort oder Muster, das beim Raten als Erstes probiert wird</translation>
    </message>
    <message>
        <source>Too short: at least 8 characters</source>
        <translation>Zu kurz: mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>Fair: several unrelated words make it much harder to guess</source>
        <translation>Mittel: mehrere zusammenhanglose Wörter machen das Erraten viel schwerer</translation>
    </message>
    <message>
        <source>Good: long, and no common word</source>
        <translation>Gut: lang und kein gängiges Wort</translation>
    </message>
</context>
<context>
    <name>PasswordChange</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>QY.INI could not be written</source>
        <translation>QY.INI konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, a version another machine sent during the change, could not be kept</source>
        <translation>%1, eine Fassung, die ein anderer Computer während der Änderung geschickt hat, konnte nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>%1 keeps changing; the change was stopped</source>
        <translation>%1 ändert sich fortwährend; die Änderung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: the entry is missing  in the Entries folder</source>
        <translation>die Passwortänderung von %1 ist nicht abgeschlossen: Der Eintrag fehlt im Ordner Entries</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: %2 remain in the Entries folder</source>
        <translation>die Passwortänderung von %1 ist nicht abgeschlossen: %2 liegen noch im Ordner Entries</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>der Schlüssel des Tagebuchs liegt nicht vor</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Move it out of the Entries folder and try again</source>
        <translation>%1 konnte nicht gelesen werden: %2. Verschieben Sie die Datei aus dem Ordner Entries und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
    <message>
        <source>The snapshots could not all be sealed under the new password: %1</source>
        <translation>Nicht alle Sicherungen konnten mit dem neuen Passwort verschlüsselt werden: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>Why a password change did not happen: &quot;The password was not changed, because %1.&quot;</extracomment>
        <translation>Vorgang unterbrochen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Set Up Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>(maximum 8 chars - A-Z, 0-9 and spaces)</source>
        <translation>(höchstens 8 Zeichen: A-Z, 0-9 und Leerzeichen)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Strong encryption</source>
        <translation>Starke Verschlüsselung</translation>
    </message>
    <message>
        <source>Older versions of Quillary cannot open a diary with strong encryption.</source>
        <translation>Ältere Versionen von Quillary können ein Tagebuch mit starker Verschlüsselung nicht öffnen.</translation>
    </message>
    <message>
        <source>Without strong encryption the password only keeps casual readers out and lets older versions of Quillary open the diary; it does not stop anyone who tries to read it. For privacy, choose strong encryption.</source>
        <translation>Ohne starke Verschlüsselung hält das Passwort nur neugierige Blicke ab und lässt ältere Versionen von Quillary das Tagebuch öffnen; wer es gezielt lesen will, wird nicht aufgehalten. Für echten Schutz wählen Sie die starke Verschlüsselung.</translation>
    </message>
    <message>
        <source>Processing new password:</source>
        <translation>Neues Passwort wird verarbeitet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear (no password)</source>
        <translation>Entfernen (kein Passwort)</translation>
    </message>
    <message>
        <source>(at least 8 characters of any kind)</source>
        <translation>(mindestens 8 beliebige Zeichen)</translation>
    </message>
    <message>
        <source>Valid password characters are A-Z, 0-9 and spaces</source>
        <translation>Erlaubte Zeichen im Passwort sind A-Z, 0-9 und Leerzeichen</translation>
    </message>
    <message>
        <source>Previous password is required</source>
        <translation>Das bisherige Passwort ist erforderlich</translation>
    </message>
    <message>
        <source>Previous password is incorrect</source>
        <translation>Das bisherige Passwort ist falsch</translation>
    </message>
    <message>
        <source>Type the new password, or choose Clear to remove the password.</source>
        <translation>Geben Sie das neue Passwort ein, oder wählen Sie „Entfernen“, um das Passwort zu entfernen.</translation>
    </message>
    <message>
        <source>Move from strong encryption to the compatible password? The compatible cipher keeps casual readers out, but anyone who tries can break it in moments.</source>
        <translation>Von der starken Verschlüsselung zum kompatiblen Passwort wechseln? Das kompatible Verfahren hält neugierige Blicke ab, doch wer es darauf anlegt, knackt es in Augenblicken.</translation>
    </message>
    <message>
        <source>A passphrase for strong encryption has 8 to 1,024 characters.</source>
        <translation>Eine Passphrase für die starke Verschlüsselung hat 8 bis 1.024 Zeichen.</translation>
    </message>
    <message>
        <source>The passphrase and its confirmation differ.</source>
        <translation>Passphrase und Bestätigung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Strong encryption could not be set up, because %1. Nothing was changed.</source>
        <translation>Die starke Verschlüsselung konnte nicht eingerichtet werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Remove strong encryption? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Starke Verschlüsselung entfernen? Jeder Eintrag wird dann als Klartext gespeichert, den jeder lesen kann, der den Ordner des Tagebuchs öffnen kann.</translation>
    </message>
    <message>
        <source>Remove the password? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Passwort entfernen? Jeder Eintrag wird dann als Klartext gespeichert, den jeder lesen kann, der den Ordner des Tagebuchs öffnen kann.</translation>
    </message>
    <message>
        <source>leaves them aside, as they are, and changes the password of every other entry.</source>
        <extracomment>Ends a message after &quot;Close&quot;: what the Close button then does</extracomment>
        <translation>lässt sie unverändert beiseite und ändert das Passwort aller anderen Einträge.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n Datei wurde unverändert beiseitegelassen, unter dem früheren Passwort, mit dem sie geschrieben wurde: %1. Jeder Start nennt sie erneut.</numerusform>
            <numerusform>%n Dateien wurden unverändert beiseitegelassen, unter dem früheren Passwort, mit dem sie geschrieben wurden: %1. Jeder Start nennt sie erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n Datei kam während der Passwortänderung von einem anderen Computer. Nichts davon geht verloren: Die Datei wird als andere Fassung ihres Tages aufbewahrt und neben den Einträgen angeboten: %1</numerusform>
            <numerusform>%n Dateien kamen während der Passwortänderung von einem anderen Computer. Nichts davon geht verloren: Die Dateien werden als andere Fassungen ihrer Tage aufbewahrt und neben den Einträgen angeboten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Strong encryption is on. Be sure to remember your passphrase: without it no one can open the diary, Quillary! included.</source>
        <translation>Die starke Verschlüsselung ist aktiv. Merken Sie sich Ihre Passphrase gut: Ohne sie kann niemand das Tagebuch öffnen, auch Quillary! nicht.</translation>
    </message>
    <message>
        <source>Password cleared. No password now required.</source>
        <translation>Passwort entfernt. Es ist kein Passwort mehr nötig.</translation>
    </message>
    <message>
        <source>Be sure to write down your new password: %1</source>
        <translation>Notieren Sie sich unbedingt Ihr neues Passwort: %1</translation>
    </message>
    <message>
        <source>The password was not changed, because %1. Every entry and QY.INI keep the previous password.</source>
        <translation>Das Passwort wurde nicht geändert: %1. Alle Einträge und QY.INI behalten das bisherige Passwort.</translation>
    </message>
    <message>
        <source>The password change stopped, because %1, and could not be undone now. Quillary! closes; when it starts again it finishes or undoes the change, so that every entry has one password.</source>
        <translation>Die Passwortänderung wurde abgebrochen (%1) und konnte jetzt nicht rückgängig gemacht werden. Quillary! wird beendet; beim nächsten Start schließt es die Änderung ab oder macht sie rückgängig, sodass alle Einträge ein einziges Passwort haben.</translation>
    </message>
</context>
<context>
    <name>PasswordWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>There is a slight chance that things beyond our control could cause damage to your datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not enough disk space, etc).</source>
        <translation>Es besteht eine geringe Gefahr, dass Umstände außerhalb unserer Kontrolle Ihre Dateien während dieses Vorgangs beschädigen (z. B. defekte Festplatte, Überspannung, Stromausfall, zu wenig Speicherplatz usw.).</translation>
    </message>
    <message>
        <source>Please verify that you have made backups of the following files before continuing:</source>
        <translation>Bitte vergewissern Sie sich vor dem Fortfahren, dass Sie Sicherungen der folgenden Dateien angelegt haben:</translation>
    </message>
    <message>
        <source>-QY.INI (found in the diary&apos;s directory, %1)</source>
        <translation>-QY.INI (im Ordner des Tagebuchs, %1)</translation>
    </message>
    <message>
        <source>-All files with the .QYE extension, in the %1 subdirectory (these are your Quillary entries)</source>
        <translation>-Alle Dateien mit der Endung .QYE im Unterordner %1 (das sind Ihre Quillary-Einträge)</translation>
    </message>
    <message>
        <source>Copying them to another directory, or to a USB stick or other removable media is recommended. Should datafile damage occur, you can then simply copy these files back into their original directories.</source>
        <translation>Es empfiehlt sich, sie in einen anderen Ordner, auf einen USB-Stick oder ein anderes Wechselmedium zu kopieren. Sollten Dateien beschädigt werden, können Sie sie dann einfach an ihren ursprünglichen Ort zurückkopieren.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 ist kein Bild, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 by %3 pixels; the largest picture is 8000 by 8000 pixels.</source>
        <translation>%1 ist zu groß: %2 × %3 Pixel; das größte Bild hat 8000 × 8000 Pixel.</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The diary is also open on %1 since %2: changes made on both at once are kept side by side.</source>
        <translation>Das Tagebuch ist seit %2 auch auf %1 geöffnet: Gleichzeitige Änderungen auf beiden werden nebeneinander aufbewahrt.</translation>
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
    <name>ProgramFolder</name>
    <message>
        <source>a file of that name is in the way</source>
        <translation>es gibt bereits eine Datei mit diesem Namen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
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
    <name>Recovery</name>
    <message>
        <source>No free name for another version of %1</source>
        <translation>Kein freier Name für eine andere Fassung von %1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF groups are nested more than %1 levels deep.</source>
        <translation>Die RTF-Gruppen sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>The data is not an RTF document.</source>
        <translation>Die Daten sind kein RTF-Dokument.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist ein symbolischer Link, und Quillary! schreibt im Tagebuch nicht durch Links hindurch</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>In %1 kann nicht geschrieben werden: Der Ordner %2 ist ein symbolischer Link, und Quillary! schreibt im Tagebuch nicht durch Links hindurch</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Unable to write to %1: another version of it arrived meanwhile and could not be kept beside it; it is left as it is</source>
        <translation>In %1 kann nicht geschrieben werden: Inzwischen ist eine andere Fassung davon eingetroffen, die nicht daneben aufbewahrt werden konnte; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: another version of it arrived meanwhile and could not be kept; it is left as it is</source>
        <translation>%1 kann nicht gelöscht werden: Inzwischen ist eine andere Fassung davon eingetroffen, die nicht aufbewahrt werden konnte; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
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
    <name>SymbolFonts</name>
    <message>
        <source>Symbol %1 of %2</source>
        <translation>Zeichen %1 von %2</translation>
    </message>
</context>
<context>
    <name>SyncIgnore</name>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>TAcropSpell</name>
    <message>
        <source>%1 is too large to be a word list</source>
        <translation>%1 ist zu groß für eine Wortliste</translation>
    </message>
    <message>
        <source>%1 is not a list of words</source>
        <translation>%1 ist keine Wortliste</translation>
    </message>
    <message>
        <source>No spelling dictionary at %1</source>
        <translation>Kein Wörterbuch unter %1</translation>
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
    <name>TConfigurationInfo</name>
    <message>
        <source>Configuration Information</source>
        <translation>Konfigurationsinformationen</translation>
    </message>
    <message>
        <source>The information below helps technical support answer your questions. Copy to Clipboard copies it, so that you can paste it (Ctrl+V) into an e-mail; Save As... keeps it in a text file.</source>
        <translation>Die folgenden Informationen helfen dem technischen Support, Ihre Fragen zu beantworten. „In Zwischenablage kopieren“ kopiert sie, sodass Sie sie (Strg+V) in eine E-Mail einfügen können; „Speichern unter...“ legt sie in einer Textdatei ab.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.TXT)</source>
        <translation>Textdateien (*.TXT)</translation>
    </message>
    <message>
        <source>Information copied to the clipboard</source>
        <translation>Informationen in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Information was saved as: %1</source>
        <translation>Die Informationen wurden gespeichert unter: %1</translation>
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
    <name>TFloatingPalette</name>
    <message>
        <source>Icons</source>
        <translation>Symbolbilder</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Verschiedenes #1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Verschiedenes #2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Bonus-Symbolbilder</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>All Files (*.ICL *.DLL *.EXE *.ICO *.NIL)</source>
        <translation>Alle Dateien (*.ICL *.DLL *.EXE *.ICO *.NIL)</translation>
    </message>
    <message>
        <source>ICL Files (*.ICL)</source>
        <translation>ICL-Dateien (*.ICL)</translation>
    </message>
    <message>
        <source>DLL Files (*.DLL)</source>
        <translation>DLL-Dateien (*.DLL)</translation>
    </message>
    <message>
        <source>EXE Files (*.EXE)</source>
        <translation>EXE-Dateien (*.EXE)</translation>
    </message>
    <message>
        <source>ICO Files (*.ICO)</source>
        <translation>ICO-Dateien (*.ICO)</translation>
    </message>
    <message>
        <source>NIL Files (*.NIL)</source>
        <translation>NIL-Dateien (*.NIL)</translation>
    </message>
    <message>
        <source>ICL and ICO Files (*.ICL *.ICO)</source>
        <translation>ICL- und ICO-Dateien (*.ICL *.ICO)</translation>
    </message>
    <message>
        <source>Drag and drop icons onto the diary entry.  Icons
will become part of the text.</source>
        <translation>Ziehen Sie Symbolbilder auf den Tagebucheintrag.
Sie werden Teil des Textes.</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>Keine Symbolbilder in %1 gefunden</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!<byte value="xd"/><byte value="xd"/>Bonus icon sets must be downloaded from<byte value="xd"/>the Quillary web site.<byte value="xd"/><byte value="xd"/>Click on Help &gt; Visit the Bonus Artwork Web Page</source>
        <translation>Keine Bonus-Symbolbilder gefunden!<byte value="xd"/><byte value="xd"/>Bonus-Symbolbilder können von der<byte value="xd"/>Quillary-Website heruntergeladen werden.<byte value="xd"/><byte value="xd"/>Klicken Sie auf Hilfe &gt; Seite mit Bonus-Grafiken besuchen</translation>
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
    <name>THelpWindow</name>
    <message>
        <source>Quillary! Help</source>
        <translation>Quillary!-Hilfe</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>The help of Quillary! is not installed: its folder &quot;help&quot; is neither beside the program nor in ../share/quillary.</source>
        <translation>Die Hilfe von Quillary! ist nicht installiert: Ihr Ordner „help“ liegt weder neben dem Programm noch in ../share/quillary.</translation>
    </message>
    <message>
        <source>The help has no topic for context %1.</source>
        <translation>Die Hilfe hat kein Thema für den Kontext %1.</translation>
    </message>
    <message>
        <source>The help topics have not been translated yet: they are shown in English.</source>
        <translation>Die Hilfethemen sind noch nicht übersetzt und werden auf Englisch angezeigt.</translation>
    </message>
</context>
<context>
    <name>TIconListBox</name>
    <message>
        <source>Icons</source>
        <translation>Symbolbilder</translation>
    </message>
    <message>
        <source>Icon %1 of %2, %3</source>
        <translation>Symbolbild %1 von %2, %3</translation>
    </message>
</context>
<context>
    <name>TImageBrowser</name>
    <message>
        <source>Load Image File  </source>
        <extracomment>Title of the picture browser, which picks a picture to put into the entry.</extracomment>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>Type a folder and press Enter</source>
        <translation>Geben Sie einen Ordner ein und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Zoom (percent)</source>
        <translation>Zoom (Prozent)</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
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
        <source>There is no folder %1.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Fehler beim Laden der Datei!</translation>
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
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>E&amp;nde</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <extracomment>The link under the date at start: today&apos;s day and month have entries in earlier years.</extracomment>
        <translation>
            <numerusform>An diesem Tag: %n Eintrag aus früheren Jahren</numerusform>
            <numerusform>An diesem Tag: %n Einträge aus früheren Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Entry for %1</source>
        <extracomment>The page&apos;s name for a screen reader; %1 is the date as the heading shows it.</extracomment>
        <translation>Eintrag für %1</translation>
    </message>
    <message>
        <source>No entry yet</source>
        <translation>Noch kein Eintrag</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The entry for %1 was not saved. %2</source>
        <translation>Der Eintrag vom %1 wurde nicht gespeichert. %2</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere while you were writing. Your version is saved in %2; the other version is kept in %3.</source>
        <translation>Der Eintrag vom %1 wurde anderswo geändert, während Sie schrieben. Ihre Fassung ist in %2 gespeichert; die andere Fassung bleibt in %3 erhalten.</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere before it was deleted. It is deleted as you asked; the other version is kept in %2.</source>
        <translation>Der Eintrag vom %1 wurde anderswo geändert, bevor er gelöscht wurde. Er ist wie gewünscht gelöscht; die andere Fassung bleibt in %2 erhalten.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Diesen Eintrag löschen</translation>
    </message>
    <message>
        <source>Insert Page Break</source>
        <translation>Seitenumbruch einfügen</translation>
    </message>
    <message>
        <source>Paragraph properties</source>
        <translation>Absatzeigenschaften</translation>
    </message>
    <message>
        <source>Print diary entries</source>
        <translation>Tagebucheinträge drucken</translation>
    </message>
    <message>
        <source>Paste an image into the text</source>
        <translation>Ein Bild in den Text einfügen</translation>
    </message>
    <message>
        <source>Paste a symbol into the text</source>
        <translation>Ein Sonderzeichen in den Text einfügen</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Symbolbilder zeigen</translation>
    </message>
    <message>
        <source>Show/hide the icon palette</source>
        <translation>Symbolbild-Palette zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle word wrap off</source>
        <translation>Zeilenumbruch ausschalten</translation>
    </message>
    <message>
        <source>Toggle word wrap on</source>
        <translation>Zeilenumbruch einschalten</translation>
    </message>
    <message>
        <source>%1 is not a file (it is a folder, a link to nothing or a device). Quillary! leaves it alone and shows no entry for this date.</source>
        <translation>%1 ist keine Datei (sondern ein Ordner, ein Verweis ins Leere oder ein Gerät). Quillary! lässt es unberührt und zeigt für dieses Datum keinen Eintrag.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 If it was written on another machine under an earlier password, or as plain text before the diary had one, the next start of Quillary! brings it in.</source>
        <extracomment>Shown on the page of an entry that cannot be read; %1 says why.</extracomment>
        <translation>%1 Wurde die Datei auf einem anderen Computer unter einem früheren Passwort geschrieben oder als reiner Text, bevor das Tagebuch eines hatte, übernimmt sie der nächste Start von Quillary!.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; %1 is written once the new password is given.</source>
        <translation>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert; %1 wird geschrieben, sobald das neue Passwort eingegeben ist.</translation>
    </message>
    <message>
        <source>Saved, but the record of entries was not: %1</source>
        <translation>Gespeichert, aber nicht das Verzeichnis der Einträge: %1</translation>
    </message>
    <message>
        <source>This entry was removed on another machine; your writing is saved again.</source>
        <translation>Dieser Eintrag wurde auf einem anderen Computer entfernt; Ihr Text ist wieder gespeichert.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Eintrag vom %1 wird verarbeitet</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</source>
        <translation>
            <numerusform>%n Datei als Rich Text Format (RTF) gespeichert
im Ordner: %1</numerusform>
            <numerusform>%n Dateien als Rich Text Format (RTF) gespeichert
im Ordner: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n entries as %1
in the file: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the file.</extracomment>
        <translation>
            <numerusform>%n Eintrag als %1 gespeichert
in der Datei: %2</numerusform>
            <numerusform>%n Einträge als %1 gespeichert
in der Datei: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as %1
to directory: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the folder.</extracomment>
        <translation>
            <numerusform>%n Datei als %1 gespeichert
im Ordner: %2</numerusform>
            <numerusform>%n Dateien als %1 gespeichert
im Ordner: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written:
%1</source>
        <translation>
            <numerusform>%n Datei konnte nicht geschrieben werden:
%1</numerusform>
            <numerusform>%n Dateien konnten nicht geschrieben werden:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; nothing can be imported until the new password is given.</source>
        <translation>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert; importiert werden kann erst, wenn das neue Passwort eingegeben ist.</translation>
    </message>
    <message>
        <source>Nothing was imported: the diary as it is now could not be kept in a snapshot first. %1</source>
        <translation>Nichts wurde importiert: Das Tagebuch in seinem jetzigen Zustand konnte nicht zuvor in einer Sicherung festgehalten werden. %1</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Tagebuch importieren</translation>
    </message>
    <message>
        <source>Importing the entry for %1</source>
        <translation>Eintrag vom %1 wird importiert</translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
        <translation>
            <numerusform>%n Tag wurde aus %1 importiert.</numerusform>
            <numerusform>%n Tage wurden aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped; importing again brings in the rest.</source>
        <translation>Der Import wurde angehalten; ein erneuter Import holt den Rest.</translation>
    </message>
    <message>
        <source>File &gt; Restore from Backup undoes it (the snapshot &quot;%1&quot;).</source>
        <extracomment>%1 is the name of the snapshot made before the import, as the Restore from Backup window lists it.</extracomment>
        <translation>Datei &gt; Aus Sicherung wiederherstellen macht ihn rückgängig (die Sicherung „%1“).</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s) went wrong:
%1</source>
        <translation>
            <numerusform>%n Problem ist aufgetreten:
%1</numerusform>
            <numerusform>%n Probleme sind aufgetreten:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Date&amp;i</translation>
    </message>
    <message>
        <source>Select or Change Password</source>
        <translation>Passwort festlegen oder ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print to PDF...</source>
        <translation>Als PDF drucken...</translation>
    </message>
    <message>
        <source>Export (RTF, Text, Markdown, HTML, jrnl)...</source>
        <translation>Exportieren (RTF, Text, Markdown, HTML, jrnl)...</translation>
    </message>
    <message>
        <source>&amp;Import Diary...</source>
        <translation>Tagebuch &amp;importieren...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Rechtschreibung beim Schreiben prüfen</translation>
    </message>
    <message>
        <source>Insert Today&apos;s &amp;Date </source>
        <translation>Heutiges &amp;Datum einfügen</translation>
    </message>
    <message>
        <source>Insert Current Time</source>
        <translation>Aktuelle Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Insert Table...</source>
        <translation>Tabelle einfügen...</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message>
        <source>&amp;Wrap Text to fit Screen</source>
        <translation>Text am Fensterrand &amp;umbrechen</translation>
    </message>
    <message>
        <source>Change Default Font</source>
        <translation>Standardschrift ändern</translation>
    </message>
    <message>
        <source>Te&amp;mplates</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>Form&amp;at</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>Bulle&amp;ts</source>
        <translation>&amp;Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation>Num&amp;merierung</translation>
    </message>
    <message>
        <source>&amp;Paragraph Properties...</source>
        <translation>Absatz&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>Inser&amp;t</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Bild...</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Sonderzeichen...</translation>
    </message>
    <message>
        <source>Show or Hide the &amp;Icon Tool</source>
        <translation>Symbolbild-Palette &amp;ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Page &amp;Break</source>
        <translation>Seiten&amp;umbruch</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Find in Current Entry</source>
        <translation>In diesem Eintrag &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Replace in Current Entry</source>
        <translation>In diesem Eintrag &amp;ersetzen</translation>
    </message>
    <message>
        <source>Find Any Entry Containing...</source>
        <translation>Eintrag mit Text suchen...</translation>
    </message>
    <message>
        <source>Find Next Entry Containing...</source>
        <translation>Nächsten Eintrag mit Text suchen...</translation>
    </message>
    <message>
        <source>Find All Entries Containing...</source>
        <translation>Alle Einträge mit Text suchen...</translation>
    </message>
    <message>
        <source>&amp;On This Day...</source>
        <translation>&amp;An diesem Tag...</translation>
    </message>
    <message>
        <source>Diary &amp;Statistics...</source>
        <translation>Tagebuch-S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>Schlag&amp;wörter...</translation>
    </message>
    <message>
        <source>Days with Two Versions...</source>
        <translation>Tage mit zwei Fassungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>Konfigurationsinformationen</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Visit the Bonus Artwork Web Page</source>
        <translation>Seite mit Bonus-Grafiken besuchen</translation>
    </message>
    <message>
        <source>Changing the password</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Das Ändern des Passworts</translation>
    </message>
    <message>
        <source>No printers installed</source>
        <translation>Keine Drucker eingerichtet</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Saved as %1, each entry on pages of its own</source>
        <translation>Gespeichert als %1, jeder Eintrag auf eigenen Seiten</translation>
    </message>
    <message>
        <source>No printers installed. Print to PDF instead?</source>
        <translation>Keine Drucker eingerichtet. Stattdessen als PDF drucken?</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Writing not saved on this machine is sealed under the diary&apos;s previous password. Please enter that password and press OK to bring it back; Close leaves it for another time.</source>
        <translation>Auf diesem Computer nicht gespeicherter Text ist unter dem früheren Passwort des Tagebuchs versiegelt. Bitte geben Sie dieses Passwort ein und drücken Sie OK, um ihn zurückzuholen; Schließen lässt ihn für ein andermal.</translation>
    </message>
    <message>
        <source>An earlier version of this entry was put back in place of the newest at %1; the newest may be in a snapshot (File &gt; Restore from Backup).</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Um %1 wurde eine frühere Fassung dieses Eintrags anstelle der neuesten zurückgelegt; die neueste ist vielleicht in einer Sicherung (Datei &gt; Aus Sicherung wiederherstellen).</translation>
    </message>
    <message>
        <source>This day was settled otherwise on another machine at %1: its choice is the entry now, and the version kept here is set aside, listed on the bar.</source>
        <translation>Dieser Tag wurde um %1 auf einem anderen Computer anders entschieden: Dessen Wahl ist jetzt der Eintrag, und die hier behaltene Fassung ist beiseitegelegt und auf der Leiste aufgeführt.</translation>
    </message>
    <message>
        <source>This entry was changed on another machine at %1.</source>
        <translation>Dieser Eintrag wurde um %1 auf einem anderen Computer geändert.</translation>
    </message>
    <message>
        <source>This entry was removed on another machine.</source>
        <translation>Dieser Eintrag wurde auf einem anderen Computer entfernt.</translation>
    </message>
    <message>
        <source>Another program changed %1 since it was opened, and that version could not be kept: %2</source>
        <translation>Ein anderes Programm hat %1 seit dem Öffnen geändert, und diese Fassung konnte nicht aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Restoring a snapshot</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Das Wiederherstellen einer Sicherung</translation>
    </message>
    <message>
        <source>The diary had no password when this snapshot was made. Restoring it takes today&apos;s password off: from now on the diary opens without one, as it did on %1. Restore it?</source>
        <translation>Das Tagebuch hatte kein Passwort, als diese Sicherung erstellt wurde. Das Wiederherstellen entfernt das heutige Passwort: Von nun an öffnet sich das Tagebuch ohne Passwort, wie am %1. Wiederherstellen?</translation>
    </message>
    <message>
        <source>The diary had another password when this snapshot was made. Restoring it brings that password back as well: from now on the diary opens with the password it had on %1, not with today&apos;s. Restore it?</source>
        <translation>Das Tagebuch hatte ein anderes Passwort, als diese Sicherung erstellt wurde. Das Wiederherstellen bringt auch dieses Passwort zurück: Von nun an öffnet sich das Tagebuch mit dem Passwort vom %1, nicht mit dem heutigen. Wiederherstellen?</translation>
    </message>
    <message>
        <source>The snapshot of %1 cannot be restored: %2.</source>
        <translation>Die Sicherung vom %1 kann nicht wiederhergestellt werden: %2.</translation>
    </message>
    <message>
        <source>Please enter the passphrase the diary had on %1 and press OK; Close restores nothing.</source>
        <translation>Bitte geben Sie die Passphrase ein, die das Tagebuch am %1 hatte, und drücken Sie OK; Schließen stellt nichts wieder her.</translation>
    </message>
    <message>
        <source>Restore the diary as it was on %1? Every entry is replaced by the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <translation>Das Tagebuch so wiederherstellen, wie es am %1 war? Jeder Eintrag wird durch den der Sicherung ersetzt; das Tagebuch in seinem jetzigen Zustand wird zuvor in einer neuen Sicherung festgehalten.</translation>
    </message>
    <message>
        <source>Nothing was restored: the diary as it is now could not be kept first. %1</source>
        <translation>Nichts wurde wiederhergestellt: Das Tagebuch in seinem jetzigen Zustand konnte nicht zuvor festgehalten werden. %1</translation>
    </message>
    <message>
        <source>The snapshot of %1 was not restored: %2</source>
        <translation>Die Sicherung vom %1 wurde nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>The diary is as it was on %1. Snapshots are off, so the entries as they were are kept in %2.</source>
        <translation>Das Tagebuch ist wieder so wie am %1. Sicherungen sind ausgeschaltet, daher bleiben die bisherigen Einträge in %2 erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the files&apos; names.</extracomment>
        <translation>
            <numerusform>Das Tagebuch ist wieder so wie am %1. %n Datei kam während der Wiederherstellung von einem anderen Computer und bleibt als andere Fassung erhalten: %2</numerusform>
            <numerusform>Das Tagebuch ist wieder so wie am %1. %n Dateien kamen während der Wiederherstellung von einem anderen Computer und bleiben als andere Fassungen erhalten: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is as it was on %1.</source>
        <translation>Das Tagebuch ist wieder so wie am %1.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>These entries could not be read and were not searched: %1. %2</source>
        <extracomment>%1 lists the dates, %2 says why the first could not be read.</extracomment>
        <translation>Diese Einträge konnten nicht gelesen werden und wurden nicht durchsucht: %1. %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Found in the other version of this day: Compare on the bar shows it.</source>
        <translation>In der anderen Fassung dieses Tages gefunden: „Vergleichen“ auf der Leiste zeigt sie.</translation>
    </message>
    <message>
        <source>Terminating Quillary!</source>
        <translation>Quillary! wird beendet</translation>
    </message>
    <message>
        <source>Quillary recovered writing for %1 that was not saved. Save keeps it; Cancel returns to the entry as it was stored.</source>
        <translation>Quillary hat nicht gespeicherten Text vom %1 wiederhergestellt. Speichern behält ihn; Abbrechen kehrt zum gespeicherten Eintrag zurück.</translation>
    </message>
    <message>
        <source>Writing not saved was recovered for %1 as well: it is shown when you open that date.</source>
        <translation>Auch für %1 wurde nicht gespeicherter Text wiederhergestellt: Er erscheint, wenn Sie dieses Datum öffnen.</translation>
    </message>
    <message>
        <source>Quillary Bonus Art Web Page</source>
        <translation>Quillary-Bonusgrafiken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The diary is open on %1 as well. %2 changes every entry at once: close Quillary! on %1 first and wait until the sync tool has carried every change across, then try again.</source>
        <extracomment>%1 is the other machine&apos;s name, %2 the command (&quot;Changing the password&quot;).</extracomment>
        <translation>Das Tagebuch ist auch auf %1 geöffnet. %2 schreibt alle Einträge auf einmal neu: Schließen Sie zuerst Quillary! auf %1 und warten Sie, bis das Sync-Programm jede Änderung übertragen hat; versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>QY.INI no longer names the strong encryption the entries are under: it was changed outside Quillary!. Write the settings back from this window&apos;s key? No keeps the diary read-only.</source>
        <translation>QY.INI nennt die starke Verschlüsselung der Einträge nicht mehr: Die Datei wurde außerhalb von Quillary! geändert. Die Einstellungen aus dem Schlüssel dieses Fensters zurückschreiben? Nein lässt das Tagebuch schreibgeschützt.</translation>
    </message>
    <message>
        <source>The diary&apos;s strong encryption settings are back in QY.INI.</source>
        <translation>Die Einstellungen zur starken Verschlüsselung des Tagebuchs sind wieder in QY.INI.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>Das Tagebuch ist schreibgeschützt geöffnet: QY.INI hat seine Einstellungen zur starken Verschlüsselung verloren.</translation>
    </message>
    <message>
        <source>QY.INI was changed on another machine and its password section cannot be used: %1. Quillary! ends without writing anything.</source>
        <translation>QY.INI wurde auf einem anderen Computer geändert, und sein Passwortabschnitt ist unbrauchbar: %1. Quillary! wird beendet, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was removed on another machine: its entries are kept without a password from now on. Go on without a password? No ends Quillary! without writing anything.</source>
        <translation>Das Passwort des Tagebuchs wurde auf einem anderen Computer entfernt: Seine Einträge werden von nun an ohne Passwort aufbewahrt. Ohne Passwort fortfahren? Nein beendet Quillary!, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>The diary&apos;s passphrase was changed on another machine. Please enter the new passphrase and press OK; Close ends Quillary! without writing anything.</source>
        <translation>Die Passphrase des Tagebuchs wurde auf einem anderen Computer geändert. Bitte geben Sie die neue Passphrase ein und drücken Sie OK; Schließen beendet Quillary!, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine. Please enter the new password and press OK; Close ends Quillary! without writing anything.</source>
        <translation>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert. Bitte geben Sie das neue Passwort ein und drücken Sie OK; Schließen beendet Quillary!, ohne etwas zu schreiben.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; this window uses the new one.</source>
        <translation>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert; dieses Fenster verwendet das neue.</translation>
    </message>
    <message numerus="yes">
        <source>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</source>
        <translation>
            <numerusform>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert; dieses Fenster verwendet das neue, und %n hier inzwischen geschriebene Datei ist damit versiegelt.</numerusform>
            <numerusform>Das Passwort des Tagebuchs wurde auf einem anderen Computer geändert; dieses Fenster verwendet das neue, und %n hier inzwischen geschriebene Dateien sind damit versiegelt.</numerusform>
        </translation>
    </message>
    <message>
        <source>leaves them as they are; each start names them again.</source>
        <extracomment>Ends the question for an earlier password at start, after &quot;Close&quot;: what the Close button does.</extracomment>
        <translation>lässt sie, wie sie sind; jeder Start nennt sie erneut.</translation>
    </message>
    <message>
        <source>The diary is open read-only: %1</source>
        <translation>Das Tagebuch ist schreibgeschützt geöffnet: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <extracomment>A template&apos;s item in Edit &gt; Templates; %1 is its name.</extracomment>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>No templates yet</source>
        <translation>Noch keine Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Save Page as Template...</source>
        <translation>Seite als Vorlage &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Manage Templates...</source>
        <translation>Vorlagen &amp;verwalten...</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save Page as Template</source>
        <translation>Seite als Vorlage speichern</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>There is a template named %1. Replace it?</source>
        <translation>Es gibt bereits eine Vorlage namens %1. Ersetzen?</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Symbolbilder ausblenden</translation>
    </message>
    <message>
        <source>Icon inserted: %1</source>
        <translation>Symbolbild eingefügt: %1</translation>
    </message>
    <message>
        <source>Symbol inserted: %1</source>
        <translation>Sonderzeichen eingefügt: %1</translation>
    </message>
    <message>
        <source>Other versions of this day</source>
        <translation>Andere Fassungen dieses Tages</translation>
    </message>
    <message>
        <source>Other version</source>
        <translation>Andere Fassung</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>Diese beha&amp;lten</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Die ande&amp;re behalten</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>Beide behal&amp;ten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Removes the version set aside from every machine&apos;s list</source>
        <translation>Entfernt die beiseitegelegte Fassung aus der Liste jedes Computers</translation>
    </message>
    <message>
        <source>This day has a version set aside, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Dieser Tag hat eine beiseitegelegte Fassung, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n versions set aside.</source>
        <translation>
            <numerusform>Dieser Tag hat %n beiseitegelegte Fassung.</numerusform>
            <numerusform>Dieser Tag hat %n beiseitegelegte Fassungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This day has another version, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Dieser Tag hat eine andere Fassung, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n other versions.</source>
        <translation>
            <numerusform>Dieser Tag hat %n andere Fassung.</numerusform>
            <numerusform>Dieser Tag hat %n andere Fassungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring it &amp;back</source>
        <translation>Wieder aufneh&amp;men</translation>
    </message>
    <message>
        <source>That version is no longer there.</source>
        <translation>Diese Fassung ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an entry.</source>
        <translation>%1 kann nicht als Eintrag gelesen werden.</translation>
    </message>
    <message>
        <source>%1 was not settled.</source>
        <translation>%1 wurde nicht entschieden.</translation>
    </message>
    <message>
        <source>The version set aside is the entry again; the entry as it was is set aside, listed on the bar.</source>
        <translation>Die beiseitegelegte Fassung ist wieder der Eintrag; der bisherige Eintrag ist beiseitegelegt und auf der Leiste aufgeführt.</translation>
    </message>
    <message>
        <source>Settled: the version turned down is set aside, listed on the bar on every machine.</source>
        <translation>Entschieden: Die abgelehnte Fassung ist beiseitegelegt und auf jedem Computer auf der Leiste aufgeführt.</translation>
    </message>
    <message>
        <source>Remove the version set aside, %1, from the day&apos;s list on every machine? This machine keeps it in %2.</source>
        <translation>Die beiseitegelegte Fassung, %1, auf jedem Computer aus der Liste des Tages entfernen? Dieser Computer bewahrt sie in %2 auf.</translation>
    </message>
    <message>
        <source>Delete the version set aside, %1? Only this machine has it.</source>
        <translation>Die beiseitegelegte Fassung, %1, löschen? Nur dieser Computer hat sie.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Diese Fassung</translation>
    </message>
    <message>
        <source>The other version, %1</source>
        <translation>Die andere Fassung, %1</translation>
    </message>
    <message>
        <source>Days with Two Versions</source>
        <translation>Tage mit zwei Fassungen</translation>
    </message>
    <message>
        <source>No day has another version.</source>
        <translation>Kein Tag hat eine andere Fassung.</translation>
    </message>
    <message>
        <source>&amp;Days that have another version, kept by a sync tool. Enter opens the day:</source>
        <translation>&amp;Tage mit einer anderen Fassung, aufbewahrt von einem Sync-Programm. Eingabe öffnet den Tag:</translation>
    </message>
    <message>
        <source>Days with two versions</source>
        <translation>Tage mit zwei Fassungen</translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>Ein Tag hat eine andere Fassung, die ein Sync-Programm aufbewahrt hat, weil er auf zwei Computern geschrieben wurde. Liste anzeigen?</numerusform>
            <numerusform>%n Tage haben eine andere Fassung, die ein Sync-Programm aufbewahrt hat, weil sie auf zwei Computern geschrieben wurden. Liste anzeigen?</numerusform>
        </translation>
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
    <name>TParagraphPropDlg</name>
    <message>
        <source>Paragraph Properties</source>
        <translation>Absatzeigenschaften</translation>
    </message>
    <message>
        <source>Left Indent</source>
        <translation>Einzug links</translation>
    </message>
    <message>
        <source>Right Indent</source>
        <translation>Einzug rechts</translation>
    </message>
    <message>
        <source>Same as Left Indent</source>
        <translation>Wie Einzug links</translation>
    </message>
    <message>
        <source>Indented by</source>
        <translation>Eingerückt um</translation>
    </message>
    <message>
        <source>Specify special handling for first line indent</source>
        <translation>Besonderen Einzug für die erste Zeile festlegen</translation>
    </message>
    <message>
        <source>First line indented by</source>
        <translation>Erste Zeile eingerückt um</translation>
    </message>
    <message>
        <source>First Indent</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Specify spacing before paragraph in points (1 point=1/72 inch)</source>
        <translation>Abstand vor dem Absatz in Punkt (1 Punkt = 1/72 Zoll)</translation>
    </message>
    <message>
        <source>Specify spacing after paragraph in points (1 point=1/72 inch)</source>
        <translation>Abstand nach dem Absatz in Punkt (1 Punkt = 1/72 Zoll)</translation>
    </message>
    <message>
        <source>Specify spacing between lines of paragraph in points (1 point=1/72 inch)</source>
        <translation>Abstand zwischen den Zeilen des Absatzes in Punkt (1 Punkt = 1/72 Zoll)</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Change unit of measurement to inches or centimeters</source>
        <translation>Maßeinheit: Zoll oder Zentimeter</translation>
    </message>
    <message>
        <source>Space before (pts)</source>
        <translation>Abstand vor (pt)</translation>
    </message>
    <message>
        <source>Space after (pts)</source>
        <translation>Abstand nach (pt)</translation>
    </message>
    <message>
        <source>Line Height (pts)</source>
        <translation>Zeilenhöhe (pt)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in centimeters</source>
        <translation>Einzug links des Absatzes in Zentimetern</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in centimeters</source>
        <translation>Einzug rechts des Absatzes in Zentimetern</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in centimeters</source>
        <translation>Einzug der ersten Zeile des Absatzes in Zentimetern</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in inches</source>
        <translation>Einzug links des Absatzes in Zoll</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in inches</source>
        <translation>Einzug rechts des Absatzes in Zoll</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in inches</source>
        <translation>Einzug der ersten Zeile des Absatzes in Zoll</translation>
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
    <name>TSaveOptions</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Save to path</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Make a new folder in the folder shown</source>
        <translation>Einen neuen Ordner im angezeigten Ordner anlegen</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.RTF. For instance, the entry for October 15, 1998 will be saved as 19981015.RTF.</source>
        <translation>Die Dateien werden als JJJJMMTT.RTF gespeichert, der Eintrag vom 15. Oktober 1998 zum Beispiel als 19981015.RTF.</translation>
    </message>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>Markdown-Tagesnotizen</translation>
    </message>
    <message>
        <source>One HTML book</source>
        <translation>Ein HTML-Buch</translation>
    </message>
    <message>
        <source>jrnl journal</source>
        <translation>jrnl-Journal</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.txt, as UTF-8 text.</source>
        <translation>Die Dateien werden als JJJJMMTT.txt gespeichert, als UTF-8-Text.</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYY-MM-DD.md (the entry for October 15, 1998 as 1998-10-15.md), pictures in the folder attachments.</source>
        <translation>Die Dateien werden als JJJJ-MM-TT.md gespeichert (der Eintrag vom 15. Oktober 1998 als 1998-10-15.md), Bilder im Ordner attachments.</translation>
    </message>
    <message>
        <source>All the entries go into one file, Diary.html, with a list of contents; any web browser shows and prints it.</source>
        <translation>Alle Einträge kommen in eine Datei, Diary.html, mit Inhaltsverzeichnis; jeder Webbrowser zeigt und druckt sie.</translation>
    </message>
    <message>
        <source>All the entries go into one file, journal.txt, which jrnl reads with jrnl --import.</source>
        <translation>Alle Einträge kommen in eine Datei, journal.txt, die jrnl mit jrnl --import einliest.</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Name des neuen Ordners in %1:</translation>
    </message>
</context>
<context>
    <name>TShowGoURLForm</name>
    <message>
        <source>This web page contains both instructions and links for downloading the bonus 
art files:</source>
        <translation>Diese Webseite enthält Anleitungen und Links zum Herunterladen der
Bonus-Grafiken:</translation>
    </message>
    <message>
        <source>Click the link to open your browser and go to the web page. Right-click on the 
link to copy it to the clipboard.</source>
        <translation>Klicken Sie auf den Link, um die Webseite im Browser zu öffnen. Mit der rechten Maustaste
kopieren Sie den Link in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
    <name>TSigilbox</name>
    <message>
        <source>Sigilbox</source>
        <extracomment>Title of the window that picks a symbol (a special character) to put into the entry.</extracomment>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Schriftart mit Sonderzeichen wählen</translation>
    </message>
    <message>
        <source>Characters of the font</source>
        <translation>Zeichen der Schriftart</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Das gewählte Sonderzeichen einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>Keine Schriftarten mit Sonderzeichen installiert</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>&amp;Skip Word</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Possible spelling error</source>
        <translation>Möglicher Rechtschreibfehler</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Possible replacements</source>
        <translation>Mögliche Ersetzungen</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Rechtschreibprüfung abgeschlossen</translation>
    </message>
    <message>
        <source>Spell check needs a dictionary, and none was found. Install the hunspell-en-us package, or put quillry.dct and quillry.aff (a Hunspell dictionary) in the program folder.</source>
        <translation>Die Rechtschreibprüfung braucht ein Wörterbuch, und es wurde keines gefunden. Installieren Sie das Paket hunspell-en-us, oder legen Sie quillry.dct und quillry.aff (ein Hunspell-Wörterbuch) in den Programmordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>„%1“ konnte nicht zum Wörterbuch hinzugefügt werden. %2</translation>
    </message>
</context>
<context>
    <name>TSpellHighlighter</name>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>„%1“ konnte nicht zum Wörterbuch hinzugefügt werden. %2</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Quillary!</source>
        <translation>Über Quillary!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>Besuchen Sie unseren Online-Shop:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>64-Bit-Version</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>32-Bit-Version</translation>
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
    <name>TWPFindDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>The text was not found.</source>
        <translation>Der Text wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>TWPFontDialog</name>
    <message>
        <source>&amp;Color:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>TWPRichText</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TWPRuler</name>
    <message>
        <source>Drag the indents and tab stops; click to set a tab</source>
        <translation>Ziehen Sie die Einzüge und Tabstopps; ein Klick setzt einen Tabstopp</translation>
    </message>
</context>
<context>
    <name>TWPTableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
</context>
<context>
    <name>TWPTagCompletion</name>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n entries</source>
        <extracomment>What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.</extracomment>
        <translation>
            <numerusform>%1, %n Eintrag</numerusform>
            <numerusform>%1, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>#%1 completed</source>
        <translation>#%1 ergänzt</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Left Justified</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Right Justified</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Suchen und ersetzen</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>%1 is not installed: %2 is used instead</source>
        <translation>%1 ist nicht installiert: Stattdessen wird %2 verwendet</translation>
    </message>
    <message>
        <source>Font (%1)</source>
        <translation>Schriftart (%1)</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>Der Eintrag vom %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>%1 (other version, saved on %2 at %3)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the date (14 Dec 2026) and the time (09:30) it was saved</extracomment>
        <translation>%1 (andere Fassung, gespeichert am %2 um %3)</translation>
    </message>
    <message>
        <source>%1 (other version, saved on %2 on %3 at %4)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the other computer&apos;s name, the date and the time</extracomment>
        <translation>%1 (andere Fassung, gespeichert auf %2 am %3 um %4)</translation>
    </message>
    <message>
        <source>A template needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name is longer than 80 characters.</source>
        <translation>Der Name ist länger als 80 Zeichen.</translation>
    </message>
    <message>
        <source>A name cannot hold %1.</source>
        <translation>Ein Name darf keine %1 enthalten.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot or a space, or end with one.</source>
        <translation>Ein Name darf nicht mit einem Punkt oder Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The template %1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>Die Vorlage %1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>There is a template named %1 already.</source>
        <translation>Es gibt bereits eine Vorlage namens %1.</translation>
    </message>
    <message>
        <source>%1 is written; %2 could not be removed: %3</source>
        <translation>%1 ist geschrieben; %2 konnte nicht entfernt werden: %3</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>XBaseTable</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its header is incomplete.</source>
        <translation>%1 ist beschädigt: Der Dateikopf ist unvollständig.</translation>
    </message>
    <message>
        <source>%1 is not a dBase or FoxPro table.</source>
        <translation>%1 ist keine dBase- oder FoxPro-Tabelle.</translation>
    </message>
    <message>
        <source>%1 is damaged: its header lengths are impossible.</source>
        <translation>%1 ist beschädigt: Die Längen im Dateikopf sind unmöglich.</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds fewer records than its header says.</source>
        <translation>%1 ist beschädigt: Die Datei enthält weniger Datensätze, als der Dateikopf angibt.</translation>
    </message>
    <message>
        <source>%1 is damaged: its field list has no end.</source>
        <translation>%1 ist beschädigt: Die Feldliste hat kein Ende.</translation>
    </message>
    <message>
        <source>%1 is damaged: its fields do not fit in a record.</source>
        <translation>%1 ist beschädigt: Die Felder passen nicht in einen Datensatz.</translation>
    </message>
    <message>
        <source>%1 is damaged: its block size is zero.</source>
        <translation>%1 ist beschädigt: Die Blockgröße ist null.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>Es gibt keinen Datensatz %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read at record %2.</source>
        <translation>%1 kann bei Datensatz %2 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo reference is no number.</source>
        <translation>%1 ist beschädigt: Ein Memo-Verweis ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo lies beyond its end.</source>
        <translation>%1 ist beschädigt: Ein Memo liegt hinter dem Dateiende.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo is longer than the file.</source>
        <translation>%1 ist beschädigt: Ein Memo ist länger als die Datei.</translation>
    </message>
</context>
</TS>
