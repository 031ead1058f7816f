<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DiaryExport</name>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>plain text</source>
        <translation>טקסט פשוט</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>פתקים יומיים ב-Markdown</translation>
    </message>
    <message>
        <source>one HTML book</source>
        <translation>ספר HTML אחד</translation>
    </message>
    <message>
        <source>a jrnl journal</source>
        <translation>יומן jrnl</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>The record of imports %1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את רישום הייבוא %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, left out</source>
        <translation>%1: גדול מ-%2 MB, הושמט</translation>
    </message>
    <message>
        <source>%1: no picture Quillary can read</source>
        <translation>%1: אינו תמונה ש-Quillary יכולה לקרוא</translation>
    </message>
    <message>
        <source>%1: something other than an entry has its name; left out</source>
        <translation>%1: משהו שאינו רשומה נושא את השם הזה; הושמט</translation>
    </message>
    <message>
        <source>source: %1 (%2)</source>
        <extracomment>A line of the import&apos;s preview: the path and the name of the program whose diary it is.</extracomment>
        <translation>מקור: %1 (%2)</translation>
    </message>
    <message>
        <source>dates: %1</source>
        <translation>תאריכים: %1</translation>
    </message>
    <message>
        <source>new entries: %1</source>
        <translation>רשומות חדשות: %1</translation>
    </message>
    <message>
        <source>added to existing entries: %1</source>
        <translation>נוסף לרשומות קיימות: %1</translation>
    </message>
    <message>
        <source>pictures: %1</source>
        <translation>תמונות: %1</translation>
    </message>
    <message>
        <source>already imported: %1</source>
        <translation>יובאו כבר: %1</translation>
    </message>
    <message>
        <source>changed since imported: %1</source>
        <translation>השתנו מאז הייבוא: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>לא ניתנים לקריאה: %1</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; דבר לא יובא</translation>
    </message>
    <message>
        <source>%1 changed since the preview; left out</source>
        <translation>%1 השתנה מאז התצוגה המקדימה; הושמט</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>%1: entry %2 has no creation date</source>
        <translation>%1: לרשומה %2 אין תאריך יצירה</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing</source>
        <translation>%1: התמונה %2 מ-%3 חסרה</translation>
    </message>
    <message>
        <source>%1: %2 %3; nothing of it is imported</source>
        <translation>%1: %2 %3; דבר ממנו אינו מיובא</translation>
    </message>
    <message>
        <source>%1: its journals unpack to %2 MB, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: היומנים שבו תופסים %2 MB לאחר פריסה, יותר מ-%3 MB שייבוא קורא; דבר ממנו אינו מיובא</translation>
    </message>
    <message>
        <source>%1: holds no journal (.json)</source>
        <translation>%1: אינו מכיל יומן (.json)</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing from the zip</source>
        <translation>%1: התמונה %2 מ-%3 חסרה בקובץ ה-zip</translation>
    </message>
    <message>
        <source>Markdown notes</source>
        <translation>פתקי Markdown</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: לא נמצא</translation>
    </message>
    <message>
        <source>%1: %2 is read from a folder</source>
        <translation>%1: את %2 קוראים מתיקייה</translation>
    </message>
    <message>
        <source>%1: %2 is read from a file</source>
        <translation>%1: את %2 קוראים מקובץ</translation>
    </message>
    <message>
        <source>%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or Markdown notes)</source>
        <translation>%1: אין זה יומן ש-Quillary מכירה (RedNotebook, jrnl, Day One, Mini Diary או פתקי Markdown)</translation>
    </message>
    <message>
        <source>%1: entry %2 has no date as 2024-03-05</source>
        <translation>%1: לרשומה %2 אין תאריך בצורה 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is dated otherwise than [2024-03-05 09:30] (jrnl&apos;s timeformat &quot;%Y-%m-%d %H:%M&quot;); the entry is left out</source>
        <translation>%1: שורה %2: &quot;%3&quot; מתוארך אחרת מ-[2024-03-05 09:30] (ה-timeformat של jrnl &quot;%Y-%m-%d %H:%M&quot;); הרשומה הושמטה</translation>
    </message>
    <message>
        <source>%1: line %2 belongs to no entry</source>
        <translation>%1: שורה %2 אינה שייכת לאף רשומה</translation>
    </message>
    <message>
        <source>%1: line %2: no date and time as [2024-03-05 09:30]</source>
        <translation>%1: שורה %2: אין תאריך ושעה בצורה [2024-03-05 09:30]</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no date as 2024-03-05</source>
        <translation>%1: &quot;%2&quot; אינו תאריך בצורה 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: שורה %2: %3</translation>
    </message>
    <message>
        <source>%1: cut short or damaged (a quoted text or a day does not end); RedNotebook would not open it, and none of its days is imported</source>
        <translation>%1: קטוע או פגום (טקסט במירכאות או יום אינם מסתיימים); RedNotebook לא היה פותח אותו, ואף אחד מימיו אינו מיובא</translation>
    </message>
    <message>
        <source>%1: line %2: no day of %3-%4</source>
        <translation>%1: שורה %2: אינו יום של %3-%4</translation>
    </message>
    <message>
        <source>%1: larger than 64 MB, left out</source>
        <translation>%1: גדול מ-64 MB, הושמט</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1 (Windows-1252)</source>
        <translation>%1: אינו UTF-8; נקרא כ-Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1</source>
        <translation>%1: אינו UTF-8; נקרא כ-Latin-1</translation>
    </message>
    <message>
        <source>%1: at byte %2: %3</source>
        <translation>%1: בבייט %2: %3</translation>
    </message>
    <message>
        <source>%1: holds %2 MB to read, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: מכיל %2 MB לקריאה, יותר מ-%3 MB שייבוא קורא; דבר ממנו אינו מיובא</translation>
    </message>
    <message>
        <source>%1: the picture %2 of %3 is missing</source>
        <translation>%1: התמונה %2 מ-%3 חסרה</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>לא ניתן לקריאה</translation>
    </message>
    <message>
        <source>larger than %1 MB, left out</source>
        <translation>גדול מ-%1 MB, הושמט</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>פגום</translation>
    </message>
    <message>
        <source>unpacks to %1 MB from %2 KB, more than %3 times its size: a zip bomb, not read</source>
        <translation>נפרס ל-%1 MB מתוך %2 KB, יותר מפי %3 מגודלו: פצצת zip, לא נקרא</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 אינו נמצא בתוך %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 בתוך %2: %3</translation>
    </message>
</context>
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
    <name>ParagraphUnits</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&quot;%1&quot; אינו מספר תקין</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>המספר גדול מדי</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>לא ניתן לפתוח את %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 אינו תמונה שהתוכנה יכולה לקרוא.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 by %3 pixels; the largest picture is 8000 by 8000 pixels.</source>
        <translation>%1 גדולה מדי: %2 על %3 פיקסלים; התמונה הגדולה ביותר היא 8000 על 8000 פיקסלים.</translation>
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
    <name>RtfReader</name>
    <message>
        <source>The RTF groups are nested more than %1 levels deep.</source>
        <translation>קבוצות ה-RTF מקוננות ביותר מ-%1 רמות.</translation>
    </message>
    <message>
        <source>The data is not an RTF document.</source>
        <translation>הנתונים אינם מסמך RTF.</translation>
    </message>
</context>
<context>
    <name>SymbolFonts</name>
    <message>
        <source>Symbol %1 of %2</source>
        <translation>סמל %1 של %2</translation>
    </message>
</context>
<context>
    <name>TAcropSpell</name>
    <message>
        <source>%1 is too large to be a word list</source>
        <translation>%1 גדול מכדי להיות רשימת מילים</translation>
    </message>
    <message>
        <source>%1 is not a list of words</source>
        <translation>%1 אינו רשימת מילים</translation>
    </message>
    <message>
        <source>No spelling dictionary at %1</source>
        <translation>אין מילון איות ב-%1</translation>
    </message>
</context>
<context>
    <name>TConfigurationInfo</name>
    <message>
        <source>Configuration Information</source>
        <translation>מידע על התצורה</translation>
    </message>
    <message>
        <source>The information below helps technical support answer your questions. Copy to Clipboard copies it, so that you can paste it (Ctrl+V) into an e-mail; Save As... keeps it in a text file.</source>
        <translation>המידע שלהלן עוזר לתמיכה הטכנית לענות על שאלותיכם. &quot;העתקה ללוח&quot; מעתיקה אותו כדי שתוכלו להדביק אותו (Ctrl+V) בהודעת דואר אלקטרוני; &quot;שמירה בשם...&quot; שומרת אותו בקובץ טקסט.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>שמירה בשם...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Text files (*.TXT)</source>
        <translation>קובצי טקסט (*.TXT)</translation>
    </message>
    <message>
        <source>Information copied to the clipboard</source>
        <translation>המידע הועתק ללוח</translation>
    </message>
    <message>
        <source>Information was saved as: %1</source>
        <translation>המידע נשמר בשם: %1</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>Icons</source>
        <translation>סמלילים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>פעילויות</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>אירועים</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>חגים</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>שונות #1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>שונות #2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>ערכות סמלילים נוספות</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>אחר...</translation>
    </message>
    <message>
        <source>All Files (*.ICL *.DLL *.EXE *.ICO *.NIL)</source>
        <translation>כל הקבצים (*.ICL *.DLL *.EXE *.ICO *.NIL)</translation>
    </message>
    <message>
        <source>ICL Files (*.ICL)</source>
        <translation>קובצי ICL (*.ICL)</translation>
    </message>
    <message>
        <source>DLL Files (*.DLL)</source>
        <translation>קובצי DLL (*.DLL)</translation>
    </message>
    <message>
        <source>EXE Files (*.EXE)</source>
        <translation>קובצי EXE (*.EXE)</translation>
    </message>
    <message>
        <source>ICO Files (*.ICO)</source>
        <translation>קובצי ICO (*.ICO)</translation>
    </message>
    <message>
        <source>NIL Files (*.NIL)</source>
        <translation>קובצי NIL (*.NIL)</translation>
    </message>
    <message>
        <source>ICL and ICO Files (*.ICL *.ICO)</source>
        <translation>קובצי ICL ו-ICO (*.ICL *.ICO)</translation>
    </message>
    <message>
        <source>Drag and drop icons onto the diary entry.  Icons
will become part of the text.</source>
        <translation>גררו סמלילים אל רשומת היומן.
הם יהפכו לחלק מהטקסט.</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>לא נמצאו סמלילים בקובץ %1</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!<byte value="xd"/><byte value="xd"/>Bonus icon sets must be downloaded from<byte value="xd"/>the Quillary web site.<byte value="xd"/><byte value="xd"/>Click on Help &gt; Visit the Bonus Artwork Web Page</source>
        <translation>לא נמצאו ערכות סמלילים נוספות!<byte value="xd"/><byte value="xd"/>את ערכות הסמלילים הנוספות יש להוריד<byte value="xd"/>מאתר האינטרנט של Quillary.<byte value="xd"/><byte value="xd"/>לחצו על עזרה &gt; ביקור בדף הגרפיקה הנוספת</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Quillary! Help</source>
        <translation>העזרה של Quillary!</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>נושאים</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>טקסט העזרה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>חיפוש בעזרה</translation>
    </message>
    <message>
        <source>The help of Quillary! is not installed: its folder &quot;help&quot; is neither beside the program nor in ../share/quillary.</source>
        <translation>העזרה של Quillary! אינה מותקנת: התיקייה &quot;help&quot; שלה אינה נמצאת ליד התוכנה וגם לא ב-../share/quillary.</translation>
    </message>
    <message>
        <source>The help has no topic for context %1.</source>
        <translation>אין בעזרה נושא להקשר %1.</translation>
    </message>
</context>
<context>
    <name>TIconListBox</name>
    <message>
        <source>Icons</source>
        <translation>סמלילים</translation>
    </message>
    <message>
        <source>Icon %1 of %2, %3</source>
        <translation>סמליל %1 מתוך %2, %3</translation>
    </message>
</context>
<context>
    <name>TImageBrowser</name>
    <message>
        <source>Load Image File  </source>
        <extracomment>Title of the picture browser, which picks a picture to put into the entry.</extracomment>
        <translation>טעינת תמונה</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;נתיב:</translation>
    </message>
    <message>
        <source>Type a folder and press Enter</source>
        <translation>הקלידו תיקייה והקישו Enter</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Zoom (percent)</source>
        <translation>זום (אחוזים)</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>אחוז</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>התיקייה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>שגיאה בטעינת הקובץ!</translation>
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
<context>
    <name>TParagraphPropDlg</name>
    <message>
        <source>Paragraph Properties</source>
        <translation>מאפייני פסקה</translation>
    </message>
    <message>
        <source>Left Indent</source>
        <translation>כניסה משמאל</translation>
    </message>
    <message>
        <source>Right Indent</source>
        <translation>כניסה מימין</translation>
    </message>
    <message>
        <source>Same as Left Indent</source>
        <translation>כמו הכניסה משמאל</translation>
    </message>
    <message>
        <source>Indented by</source>
        <translation>כניסה של</translation>
    </message>
    <message>
        <source>Specify special handling for first line indent</source>
        <translation>הגדרת כניסה מיוחדת לשורה הראשונה</translation>
    </message>
    <message>
        <source>First line indented by</source>
        <translation>כניסת השורה הראשונה</translation>
    </message>
    <message>
        <source>First Indent</source>
        <translation>שורה ראשונה</translation>
    </message>
    <message>
        <source>Specify spacing before paragraph in points (1 point=1/72 inch)</source>
        <translation>הרווח לפני הפסקה, בנקודות (נקודה = 1/72 אינץ&apos;)</translation>
    </message>
    <message>
        <source>Specify spacing after paragraph in points (1 point=1/72 inch)</source>
        <translation>הרווח אחרי הפסקה, בנקודות (נקודה = 1/72 אינץ&apos;)</translation>
    </message>
    <message>
        <source>Specify spacing between lines of paragraph in points (1 point=1/72 inch)</source>
        <translation>הרווח בין שורות הפסקה, בנקודות (נקודה = 1/72 אינץ&apos;)</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>אינץ&apos;</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>ס&quot;מ</translation>
    </message>
    <message>
        <source>Change unit of measurement to inches or centimeters</source>
        <translation>יחידת המידה: אינצ&apos;ים או סנטימטרים</translation>
    </message>
    <message>
        <source>Space before (pts)</source>
        <translation>רווח לפני (נק&apos;)</translation>
    </message>
    <message>
        <source>Space after (pts)</source>
        <translation>רווח אחרי (נק&apos;)</translation>
    </message>
    <message>
        <source>Line Height (pts)</source>
        <translation>גובה שורה (נק&apos;)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>יחידה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in centimeters</source>
        <translation>הכניסה משמאל של הפסקה, בסנטימטרים</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in centimeters</source>
        <translation>הכניסה מימין של הפסקה, בסנטימטרים</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in centimeters</source>
        <translation>הכניסה של השורה הראשונה בפסקה, בסנטימטרים</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in inches</source>
        <translation>הכניסה משמאל של הפסקה, באינצ&apos;ים</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in inches</source>
        <translation>הכניסה מימין של הפסקה, באינצ&apos;ים</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in inches</source>
        <translation>הכניסה של השורה הראשונה בפסקה, באינצ&apos;ים</translation>
    </message>
</context>
<context>
    <name>TSaveOptions</name>
    <message>
        <source>Export Options</source>
        <translation>אפשרויות ייצוא</translation>
    </message>
    <message>
        <source>Save to path</source>
        <translation>שמירה אל</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Make a new folder in the folder shown</source>
        <translation>יצירת תיקייה חדשה בתיקייה המוצגת</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.RTF. For instance, the entry for October 15, 1998 will be saved as 19981015.RTF.</source>
        <translation>הקבצים יישמרו בשמות מהצורה YYYYMMDD.RTF. למשל, הרשומה של 15 באוקטובר 1998 תישמר בשם 19981015.RTF.</translation>
    </message>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>טקסט פשוט</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>פתקים יומיים ב-Markdown</translation>
    </message>
    <message>
        <source>One HTML book</source>
        <translation>ספר HTML אחד</translation>
    </message>
    <message>
        <source>jrnl journal</source>
        <translation>יומן jrnl</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;פורמט:</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.txt, as UTF-8 text.</source>
        <translation>הקבצים יישמרו בשמות מהצורה YYYYMMDD.txt, כטקסט UTF-8.</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYY-MM-DD.md (the entry for October 15, 1998 as 1998-10-15.md), pictures in the folder attachments.</source>
        <translation>הקבצים יישמרו בשמות מהצורה YYYY-MM-DD.md (הרשומה של 15 באוקטובר 1998 בשם 1998-10-15.md), והתמונות בתיקייה attachments.</translation>
    </message>
    <message>
        <source>All the entries go into one file, Diary.html, with a list of contents; any web browser shows and prints it.</source>
        <translation>כל הרשומות נכנסות לקובץ אחד, Diary.html, עם תוכן עניינים; כל דפדפן אינטרנט מציג ומדפיס אותו.</translation>
    </message>
    <message>
        <source>All the entries go into one file, journal.txt, which jrnl reads with jrnl --import.</source>
        <translation>כל הרשומות נכנסות לקובץ אחד, journal.txt, ש-jrnl קורא בעזרת jrnl --import.</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>שם התיקייה החדשה בתוך %1:</translation>
    </message>
</context>
<context>
    <name>TShowGoURLForm</name>
    <message>
        <source>This web page contains both instructions and links for downloading the bonus 
art files:</source>
        <translation>דף אינטרנט זה כולל הוראות וקישורים להורדת
הגרפיקה הנוספת:</translation>
    </message>
    <message>
        <source>Click the link to open your browser and go to the web page. Right-click on the 
link to copy it to the clipboard.</source>
        <translation>לחצו על הקישור כדי לפתוח את דף האינטרנט בדפדפן. לחיצה ימנית על
הקישור מעתיקה אותו ללוח.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TSigilbox</name>
    <message>
        <source>Sigilbox</source>
        <extracomment>Title of the window that picks a symbol (a special character) to put into the entry.</extracomment>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;גופן</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>בחירת גופן סמלים</translation>
    </message>
    <message>
        <source>Characters of the font</source>
        <translation>התווים של הגופן</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>הוספת הסמל שנבחר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>לא מותקנים גופני סמלים</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>קוד %1</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>הצעות</translation>
    </message>
    <message>
        <source>&amp;Skip Word</source>
        <translation>&amp;דילוג על המילה</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;החלפה</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Possible spelling error</source>
        <translation>שגיאת איות אפשרית</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>החלפה ב</translation>
    </message>
    <message>
        <source>Possible replacements</source>
        <translation>החלפות אפשריות</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>בדיקת האיות הושלמה</translation>
    </message>
    <message>
        <source>Spell check needs a dictionary, and none was found. Install the hunspell-en-us package, or put quillry.dct and quillry.aff (a Hunspell dictionary) in the program folder.</source>
        <translation>בדיקת האיות זקוקה למילון, ולא נמצא אף מילון. התקינו את החבילה hunspell-en-us, או שימו את quillry.dct ואת quillry.aff (מילון Hunspell) בתיקיית התוכנה.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>לא ניתן היה להוסיף את &quot;%1&quot; למילון. %2</translation>
    </message>
</context>
<context>
    <name>TSpellHighlighter</name>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>לא ניתן היה להוסיף את &quot;%1&quot; למילון. %2</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(אין הצעות)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>הוספה למילון</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלמות</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Quillary!</source>
        <translation>אודות Quillary!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>בקרו בחנות המקוונת שלנו:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>גרסת 64 סיביות</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>גרסת 32 סיביות</translation>
    </message>
</context>
<context>
    <name>TWPFindDialog</name>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;מה לחפש:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;להחליף ב:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>התאמת &amp;רישיות</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>חיפוש ה&amp;בא</translation>
    </message>
    <message>
        <source>The text was not found.</source>
        <translation>הטקסט לא נמצא.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;החלפה</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>החלפת ה&amp;כול</translation>
    </message>
</context>
<context>
    <name>TWPFontDialog</name>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;צבע:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
</context>
<context>
    <name>TWPRichText</name>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>בורדו</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>זית</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>טורקיז כהה</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>אפור</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>כסף</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ליים</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>פוקסיה</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>ציאן</translation>
    </message>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
</context>
<context>
    <name>TWPRuler</name>
    <message>
        <source>Drag the indents and tab stops; click to set a tab</source>
        <translation>גררו את הכניסות ואת עצירות הטאב; לחיצה מוסיפה עצירת טאב</translation>
    </message>
</context>
<context>
    <name>TWPTableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation>הוספת טבלה</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;שורות:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;עמודות:</translation>
    </message>
</context>
<context>
    <name>TWPTagCompletion</name>
    <message>
        <source>Tags</source>
        <translation>תגיות</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n entries</source>
        <extracomment>What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.</extracomment>
        <translation>
            <numerusform>%1, רשומה אחת</numerusform>
            <numerusform>%1, %n רשומות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 מתוך %3</translation>
    </message>
    <message>
        <source>#%1 completed</source>
        <translation>#%1 הושלמה</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>גודל גופן</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>גודל גופן</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>צבע הטקסט</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>צבע הטקסט</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>צבע הרקע</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>צבע סימון</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>Left Justified</source>
        <translation>יישור לשמאל</translation>
    </message>
    <message>
        <source>Right Justified</source>
        <translation>יישור לימין</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>יישור לשני הצדדים</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>מרכוז</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>תבליטים</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>מספור</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>חיפוש והחלפה</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>%1 is not installed: %2 is used instead</source>
        <translation>%1 אינו מותקן: במקומו משמש %2</translation>
    </message>
    <message>
        <source>Font (%1)</source>
        <translation>גופן (%1)</translation>
    </message>
</context>
</TS>
