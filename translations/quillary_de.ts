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
