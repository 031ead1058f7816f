<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
