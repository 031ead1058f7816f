<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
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
    <name>SymbolFonts</name>
    <message>
        <source>Symbol %1 of %2</source>
        <translation>Zeichen %1 von %2</translation>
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
        <translation>Keine Bonus-Symbolbilder gefunden!<byte value="xd"/><byte value="xd"/>Bonus-Symbolbilder können von der<byte value="xd"/>Quillary-Website heruntergeladen werden.<byte value="xd"/><byte value="xd"/>Klicken Sie auf Hilfe &gt; Webseite mit Bonus-Grafiken besuchen</translation>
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
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>S&amp;prache und Rechtschreibung...</translation>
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
</TS>
