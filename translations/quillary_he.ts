<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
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
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>&amp;ראשון</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>הקו&amp;דם</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>הב&amp;א</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>אחרו&amp;ן</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>בחירת תאריך</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>On this day: 1 entry from earlier years</source>
        <translation>ביום זה: רשומה אחת משנים קודמות</translation>
    </message>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <translation>
            <numerusform>ביום זה: רשומה אחת משנים קודמות</numerusform>
            <numerusform>ביום זה: %n רשומות משנים קודמות</numerusform>
        </translation>
    </message>
    <message>
        <source>Entry for %1</source>
        <extracomment>The page&apos;s name for a screen reader; %1 is the date as the heading shows it.</extracomment>
        <translation>רשומה של %1</translation>
    </message>
    <message>
        <source>No entry yet</source>
        <translation>אין עדיין רשומה</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>The entry for %1 was not saved. %2</source>
        <translation>הרשומה של %1 לא נשמרה. %2</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere while you were writing. Your version is saved in %2; the other version is kept in %3.</source>
        <translation>הרשומה של %1 שונתה במקום אחר בזמן הכתיבה. הגרסה שלך נשמרה ב־%2; הגרסה האחרת נשמרה ב־%3.</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere before it was deleted. It is deleted as you asked; the other version is kept in %2.</source>
        <translation>הרשומה של %1 שונתה במקום אחר לפני שנמחקה. היא נמחקה כמבוקש; הגרסה האחרת נשמרה ב־%2.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>למחוק את הרשומה הזו?</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>גודל גופן</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>מחיקת הרשומה הנוכחית</translation>
    </message>
    <message>
        <source>Insert Page Break</source>
        <translation>הוספת מעבר עמוד</translation>
    </message>
    <message>
        <source>Paragraph properties</source>
        <translation>מאפייני פסקה</translation>
    </message>
    <message>
        <source>Print diary entries</source>
        <translation>הדפסת רשומות היומן</translation>
    </message>
    <message>
        <source>Paste an image into the text</source>
        <translation>הדבקת תמונה בטקסט</translation>
    </message>
    <message>
        <source>Paste a symbol into the text</source>
        <translation>הדבקת סמל בטקסט</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>הצגת סמלילים</translation>
    </message>
    <message>
        <source>Show/hide the icon palette</source>
        <translation>הצגה או הסתרה של לוח הסמלילים</translation>
    </message>
    <message>
        <source>Toggle word wrap off</source>
        <translation>כיבוי גלישת שורות</translation>
    </message>
    <message>
        <source>Toggle word wrap on</source>
        <translation>הפעלת גלישת שורות</translation>
    </message>
    <message>
        <source>%1 is not a file (it is a folder, a link to nothing or a device). Quillary! leaves it alone and shows no entry for this date.</source>
        <translation>%1 אינו קובץ (זו תיקייה, קישור שאינו מוביל לשום מקום או התקן). Quillary! לא נוגעת בו ולא מציגה רשומה לתאריך הזה.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>%1 If it was written on another machine under an earlier password, or as plain text before the diary had one, the next start of Quillary! brings it in.</source>
        <extracomment>Shown on the page of an entry that cannot be read; %1 says why.</extracomment>
        <translation>%1 אם היא נכתבה במחשב אחר תחת סיסמה קודמת, או כטקסט פשוט לפני שליומן הייתה סיסמה, ההפעלה הבאה של Quillary! תכניס אותה.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; %1 is written once the new password is given.</source>
        <translation>סיסמת היומן שונתה במחשב אחר; %1 ייכתב לאחר שתוזן הסיסמה החדשה.</translation>
    </message>
    <message>
        <source>Saved, but the record of entries was not: %1</source>
        <translation>נשמר, אך רישום הרשומות לא נשמר: %1</translation>
    </message>
    <message>
        <source>This entry was removed on another machine; your writing is saved again.</source>
        <translation>הרשומה הזו הוסרה במחשב אחר; מה שכתבת נשמר שוב.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>מייצא...</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>מעבד את הרשומה של %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</source>
        <translation>
            <numerusform>קובץ אחד נשמר בתבנית Rich Text Format (RTF)
בתיקייה: %1</numerusform>
            <numerusform>%n קבצים נשמרו בתבנית Rich Text Format (RTF)
בתיקייה: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n entries as %1
in the file: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the file.</extracomment>
        <translation>
            <numerusform>רשומה אחת נשמרה כ־%1
בקובץ: %2</numerusform>
            <numerusform>%n רשומות נשמרו כ־%1
בקובץ: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as %1
to directory: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the folder.</extracomment>
        <translation>
            <numerusform>קובץ אחד נשמר כ־%1
בתיקייה: %2</numerusform>
            <numerusform>%n קבצים נשמרו כ־%1
בתיקייה: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written:
%1</source>
        <translation>
            <numerusform>לא ניתן היה לכתוב קובץ אחד:
%1</numerusform>
            <numerusform>לא ניתן היה לכתוב %n קבצים:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; nothing can be imported until the new password is given.</source>
        <translation>סיסמת היומן שונתה במחשב אחר; לא ניתן לייבא דבר עד שתוזן הסיסמה החדשה.</translation>
    </message>
    <message>
        <source>Nothing was imported: the diary as it is now could not be kept in a snapshot first. %1</source>
        <translation>לא יובא דבר: לא ניתן היה לשמור תחילה את היומן במצבו הנוכחי בגיבוי. %1</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>מייבא...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>ייבוא יומן</translation>
    </message>
    <message>
        <source>Importing the entry for %1</source>
        <translation>מייבא את הרשומה של %1</translation>
    </message>
    <message>
        <source>1 date was imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
        <translation>תאריך אחד יובא מ־%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <translation>
            <numerusform>תאריך אחד יובא מ־%1.</numerusform>
            <numerusform>%n תאריכים יובאו מ־%1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped; importing again brings in the rest.</source>
        <translation>הייבוא הופסק; ייבוא נוסף יביא את השאר.</translation>
    </message>
    <message>
        <source>File &gt; Restore from Backup undoes it (the snapshot &quot;%1&quot;).</source>
        <extracomment>%1 is the name of the snapshot made before the import, as the Restore from Backup window lists it.</extracomment>
        <translation>קובץ &gt; שחזור מגיבוי מבטל אותו (הגיבוי &quot;%1&quot;).</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s) went wrong:
%1</source>
        <translation>
            <numerusform>אירעה בעיה אחת:
%1</numerusform>
            <numerusform>אירעו %n בעיות:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>Select or Change Password</source>
        <translation>בחירה או שינוי של סיסמה</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>הגדרות הדפסה</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Print to PDF...</source>
        <translation>הדפסה ל־PDF...</translation>
    </message>
    <message>
        <source>Export (RTF, Text, Markdown, HTML, jrnl)...</source>
        <translation>ייצוא (RTF, טקסט, Markdown, HTML, jrnl)...</translation>
    </message>
    <message>
        <source>&amp;Import Diary...</source>
        <translation>&amp;ייבוא יומן...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>שחזור מגיבוי...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע מחדש</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>מחיקת הבחירה</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>שמירת השינויים</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>מחיקת הרשומה</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;בדיקת איות</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>בדיקת איות תוך כדי הקלדה</translation>
    </message>
    <message>
        <source>Insert Today&apos;s &amp;Date </source>
        <translation>הוספת תאריך ה&amp;יום</translation>
    </message>
    <message>
        <source>Insert Current Time</source>
        <translation>הוספת השעה הנוכחית</translation>
    </message>
    <message>
        <source>Insert Table...</source>
        <translation>הוספת טבלה...</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>הוספת שורה</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>מחיקת שורה</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>הוספת עמודה</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>מחיקת עמודה</translation>
    </message>
    <message>
        <source>&amp;Wrap Text to fit Screen</source>
        <translation>&amp;גלישת טקסט לרוחב החלון</translation>
    </message>
    <message>
        <source>Change Default Font</source>
        <translation>שינוי גופן ברירת המחדל</translation>
    </message>
    <message>
        <source>Te&amp;mplates</source>
        <translation>&amp;תבניות</translation>
    </message>
    <message>
        <source>Form&amp;at</source>
        <translation>ע&amp;יצוב</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;מודגש</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;נטוי</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;קו תחתון</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>קו &amp;חוצה</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>יישור ל&amp;שמאל</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>מרכ&amp;וז</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>יישור ל&amp;ימין</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>יישור &amp;דו־צדדי</translation>
    </message>
    <message>
        <source>Bulle&amp;ts</source>
        <translation>&amp;תבליטים</translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation>מ&amp;ספור</translation>
    </message>
    <message>
        <source>&amp;Paragraph Properties...</source>
        <translation>מאפייני &amp;פסקה...</translation>
    </message>
    <message>
        <source>Inser&amp;t</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;תמונה...</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;סמל...</translation>
    </message>
    <message>
        <source>Show or Hide the &amp;Icon Tool</source>
        <translation>&amp;הצגה או הסתרה של לוח הסמלילים</translation>
    </message>
    <message>
        <source>Page &amp;Break</source>
        <translation>מעבר &amp;עמוד</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>&amp;Find in Current Entry</source>
        <translation>&amp;חיפוש ברשומה הנוכחית</translation>
    </message>
    <message>
        <source>&amp;Replace in Current Entry</source>
        <translation>&amp;החלפה ברשומה הנוכחית</translation>
    </message>
    <message>
        <source>Find Any Entry Containing...</source>
        <translation>חיפוש רשומה שמכילה...</translation>
    </message>
    <message>
        <source>Find Next Entry Containing...</source>
        <translation>חיפוש הרשומה הבאה שמכילה...</translation>
    </message>
    <message>
        <source>Find All Entries Containing...</source>
        <translation>חיפוש כל הרשומות שמכילות...</translation>
    </message>
    <message>
        <source>&amp;On This Day...</source>
        <translation>&amp;ביום זה...</translation>
    </message>
    <message>
        <source>Diary &amp;Statistics...</source>
        <translation>&amp;סטטיסטיקת היומן...</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;תגיות...</translation>
    </message>
    <message>
        <source>Days with Two Versions...</source>
        <translation>ימים עם שתי גרסאות...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>מידע על התצורה</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>תמיכה טכנית</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>שאלות נפוצות</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>ביקור באתר שלנו</translation>
    </message>
    <message>
        <source>Visit the Bonus Artwork Web Page</source>
        <translation>ביקור בדף איורי הבונוס</translation>
    </message>
    <message>
        <source>Changing the password</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>שינוי הסיסמה</translation>
    </message>
    <message>
        <source>No printers installed</source>
        <translation>לא מותקנות מדפסות</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>נשמר בשם %1</translation>
    </message>
    <message>
        <source>Saved as %1, each entry on pages of its own</source>
        <translation>נשמר בשם %1, כל רשומה בעמודים משלה</translation>
    </message>
    <message>
        <source>No printers installed. Print to PDF instead?</source>
        <translation>לא מותקנות מדפסות. להדפיס ל־PDF במקום זאת?</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>הדפסה ל־PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing not saved on this machine is sealed under the diary&apos;s previous password. Please enter that password and press OK to bring it back; Close leaves it for another time.</source>
        <translation>טקסט שלא נשמר במחשב זה חתום תחת הסיסמה הקודמת של היומן. יש להזין את הסיסמה הזו וללחוץ על אישור כדי להחזיר אותו; סגירה משאירה אותו לפעם אחרת.</translation>
    </message>
    <message>
        <source>An earlier version of this entry was put back in place of the newest at %1; the newest may be in a snapshot (File &gt; Restore from Backup).</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>בשעה %1 הוחזרה גרסה מוקדמת יותר של הרשומה הזו במקום החדשה ביותר; ייתכן שהחדשה ביותר נמצאת בגיבוי (קובץ &gt; שחזור מגיבוי).</translation>
    </message>
    <message>
        <source>This day was settled otherwise on another machine at %1: its choice is the entry now, and the version kept here is set aside, listed on the bar.</source>
        <translation>היום הזה הוכרע אחרת במחשב אחר בשעה %1: הבחירה שם היא עכשיו הרשומה, והגרסה שנשמרה כאן הועברה הצידה ומופיעה בסרגל.</translation>
    </message>
    <message>
        <source>This entry was changed on another machine at %1.</source>
        <translation>הרשומה הזו שונתה במחשב אחר בשעה %1.</translation>
    </message>
    <message>
        <source>This entry was removed on another machine.</source>
        <translation>הרשומה הזו הוסרה במחשב אחר.</translation>
    </message>
    <message>
        <source>Another program changed %1 since it was opened, and that version could not be kept: %2</source>
        <translation>תוכנה אחרת שינתה את %1 מאז שנפתח, ולא ניתן היה לשמור את הגרסה ההיא: %2</translation>
    </message>
    <message>
        <source>Restoring a snapshot</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>שחזור גיבוי</translation>
    </message>
    <message>
        <source>The diary had no password when this snapshot was made. Restoring it takes today&apos;s password off: from now on the diary opens without one, as it did on %1. Restore it?</source>
        <translation>ליומן לא הייתה סיסמה כשנוצר הגיבוי הזה. שחזורו יסיר את הסיסמה של היום: מעכשיו היומן ייפתח בלי סיסמה, כמו ב־%1. לשחזר אותו?</translation>
    </message>
    <message>
        <source>The diary had another password when this snapshot was made. Restoring it brings that password back as well: from now on the diary opens with the password it had on %1, not with today&apos;s. Restore it?</source>
        <translation>ליומן הייתה סיסמה אחרת כשנוצר הגיבוי הזה. שחזורו יחזיר גם את הסיסמה ההיא: מעכשיו היומן ייפתח עם הסיסמה שהייתה לו ב־%1, ולא עם זו של היום. לשחזר אותו?</translation>
    </message>
    <message>
        <source>The snapshot of %1 cannot be restored: %2.</source>
        <translation>לא ניתן לשחזר את הגיבוי מ־%1: %2.</translation>
    </message>
    <message>
        <source>Please enter the passphrase the diary had on %1 and press OK; Close restores nothing.</source>
        <translation>יש להזין את משפט הסיסמה שהיה ליומן ב־%1 וללחוץ על אישור; סגירה לא משחזרת דבר.</translation>
    </message>
    <message>
        <source>Restore the diary as it was on %1? Every entry is replaced by the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <translation>לשחזר את היומן כפי שהיה ב־%1? כל רשומה תוחלף בזו שבגיבוי; היומן במצבו הנוכחי יישמר קודם בגיבוי חדש.</translation>
    </message>
    <message>
        <source>Nothing was restored: the diary as it is now could not be kept first. %1</source>
        <translation>לא שוחזר דבר: לא ניתן היה לשמור תחילה את היומן במצבו הנוכחי. %1</translation>
    </message>
    <message>
        <source>The snapshot of %1 was not restored: %2</source>
        <translation>הגיבוי מ־%1 לא שוחזר: %2</translation>
    </message>
    <message>
        <source>The diary is as it was on %1. Snapshots are off, so the entries as they were are kept in %2.</source>
        <translation>היומן חזר למצבו ב־%1. הגיבויים כבויים, ולכן הרשומות כפי שהיו נשמרו ב־%2.</translation>
    </message>
    <message numerus="yes">
        <source>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the files&apos; names.</extracomment>
        <translation>
            <numerusform>היומן חזר למצבו ב־%1. קובץ אחד הגיע ממחשב אחר במהלך השחזור ונשמר כגרסה אחרת: %2</numerusform>
            <numerusform>היומן חזר למצבו ב־%1. %n קבצים הגיעו ממחשב אחר במהלך השחזור ונשמרו כגרסאות אחרות: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is as it was on %1.</source>
        <translation>היומן חזר למצבו ב־%1.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>מחפש...</translation>
    </message>
    <message>
        <source>These entries could not be read and were not searched: %1. %2</source>
        <extracomment>%1 lists the dates, %2 says why the first could not be read.</extracomment>
        <translation>לא ניתן היה לקרוא את הרשומות האלה והן לא נכללו בחיפוש: %1. %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>לא נמצאו התאמות</translation>
    </message>
    <message>
        <source>Found in the other version of this day: Compare on the bar shows it.</source>
        <translation>נמצא בגרסה האחרת של היום הזה: &quot;השוואה&quot; בסרגל מציגה אותה.</translation>
    </message>
    <message>
        <source>Terminating Quillary!</source>
        <translation>Quillary! נסגרת</translation>
    </message>
    <message>
        <source>Quillary recovered writing for %1 that was not saved. Save keeps it; Cancel returns to the entry as it was stored.</source>
        <translation>Quillary שחזרה טקסט שלא נשמר מ־%1. שמירה משאירה אותו; ביטול מחזיר לרשומה כפי שנשמרה.</translation>
    </message>
    <message>
        <source>Writing not saved was recovered for %1 as well: it is shown when you open that date.</source>
        <translation>טקסט שלא נשמר שוחזר גם עבור %1: הוא יוצג בפתיחת התאריך הזה.</translation>
    </message>
    <message>
        <source>Quillary Bonus Art Web Page</source>
        <translation>דף איורי הבונוס של Quillary</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>The diary is open on %1 as well. %2 changes every entry at once: close Quillary! on %1 first and wait until the sync tool has carried every change across, then try again.</source>
        <extracomment>%1 is the other machine&apos;s name, %2 the command (&quot;Changing the password&quot;).</extracomment>
        <translation>היומן פתוח גם ב־%1. %2 משנה את כל הרשומות בבת אחת: יש לסגור תחילה את Quillary! ב־%1 ולהמתין עד שתוכנת הסנכרון תעביר כל שינוי, ואז לנסות שוב.</translation>
    </message>
    <message>
        <source>QY.INI no longer names the strong encryption the entries are under: it was changed outside Quillary!. Write the settings back from this window&apos;s key? No keeps the diary read-only.</source>
        <translation>QY.INI כבר לא מציין את ההצפנה החזקה של הרשומות: הוא שונה מחוץ ל־Quillary!. לכתוב מחדש את ההגדרות מהמפתח של חלון זה? לא משאיר את היומן לקריאה בלבד.</translation>
    </message>
    <message>
        <source>The diary&apos;s strong encryption settings are back in QY.INI.</source>
        <translation>הגדרות ההצפנה החזקה של היומן חזרו ל־QY.INI.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>היומן פתוח לקריאה בלבד: QY.INI איבד את הגדרות ההצפנה החזקה שלו.</translation>
    </message>
    <message>
        <source>QY.INI was changed on another machine and its password section cannot be used: %1. Quillary! ends without writing anything.</source>
        <translation>QY.INI שונה במחשב אחר ולא ניתן להשתמש בחלק הסיסמה שבו: %1. Quillary! נסגרת בלי לכתוב דבר.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was removed on another machine: its entries are kept without a password from now on. Go on without a password? No ends Quillary! without writing anything.</source>
        <translation>סיסמת היומן הוסרה במחשב אחר: מעכשיו הרשומות שלו נשמרות בלי סיסמה. להמשיך בלי סיסמה? לא סוגר את Quillary! בלי לכתוב דבר.</translation>
    </message>
    <message>
        <source>The diary&apos;s passphrase was changed on another machine. Please enter the new passphrase and press OK; Close ends Quillary! without writing anything.</source>
        <translation>משפט הסיסמה של היומן שונה במחשב אחר. יש להזין את משפט הסיסמה החדש וללחוץ על אישור; סגירה תסגור את Quillary! בלי לכתוב דבר.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine. Please enter the new password and press OK; Close ends Quillary! without writing anything.</source>
        <translation>סיסמת היומן שונתה במחשב אחר. יש להזין את הסיסמה החדשה וללחוץ על אישור; סגירה תסגור את Quillary! בלי לכתוב דבר.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; this window uses the new one.</source>
        <translation>סיסמת היומן שונתה במחשב אחר; החלון הזה משתמש בחדשה.</translation>
    </message>
    <message numerus="yes">
        <source>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</source>
        <translation>
            <numerusform>סיסמת היומן שונתה במחשב אחר; החלון הזה משתמש בחדשה, וקובץ אחד שנכתב כאן בינתיים נחתם בה.</numerusform>
            <numerusform>סיסמת היומן שונתה במחשב אחר; החלון הזה משתמש בחדשה, ו־%n קבצים שנכתבו כאן בינתיים נחתמו בה.</numerusform>
        </translation>
    </message>
    <message>
        <source>leaves them as they are; each start names them again.</source>
        <extracomment>Ends the question for an earlier password at start, after &quot;Close&quot;: what the Close button does.</extracomment>
        <translation>משאירה אותם כפי שהם; כל הפעלה תציין אותם שוב.</translation>
    </message>
    <message>
        <source>The diary is open read-only: %1</source>
        <translation>היומן פתוח לקריאה בלבד: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <extracomment>A template&apos;s item in Edit &gt; Templates; %1 is its name.</extracomment>
        <translation>הוספת %1</translation>
    </message>
    <message>
        <source>No templates yet</source>
        <translation>אין עדיין תבניות</translation>
    </message>
    <message>
        <source>&amp;Save Page as Template...</source>
        <translation>&amp;שמירת העמוד כתבנית...</translation>
    </message>
    <message>
        <source>&amp;Manage Templates...</source>
        <translation>&amp;ניהול תבניות...</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את התבנית %1: %2</translation>
    </message>
    <message>
        <source>Save Page as Template</source>
        <translation>שמירת העמוד כתבנית</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>שם התבנית:</translation>
    </message>
    <message>
        <source>There is a template named %1. Replace it?</source>
        <translation>כבר קיימת תבנית בשם %1. להחליף אותה?</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>הסתרת סמלילים</translation>
    </message>
    <message>
        <source>Icon inserted: %1</source>
        <translation>נוסף סמליל: %1</translation>
    </message>
    <message>
        <source>Symbol inserted: %1</source>
        <translation>נוסף סמל: %1</translation>
    </message>
    <message>
        <source>Other versions of this day</source>
        <translation>גרסאות אחרות של היום הזה</translation>
    </message>
    <message>
        <source>Other version</source>
        <translation>גרסה אחרת</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>השו&amp;ואה</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;לשמור את זו</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>לשמור א&amp;ת האחרת</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>לש&amp;מור את שתיהן</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Removes the version set aside from every machine&apos;s list</source>
        <translation>מסירה את הגרסה שהועברה הצידה מהרשימה בכל מחשב</translation>
    </message>
    <message>
        <source>This day has a version set aside, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>ליום הזה יש גרסה שהועברה הצידה, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n versions set aside.</source>
        <translation>
            <numerusform>ליום הזה יש גרסה אחת שהועברה הצידה.</numerusform>
            <numerusform>ליום הזה יש %n גרסאות שהועברו הצידה.</numerusform>
        </translation>
    </message>
    <message>
        <source>This day has another version, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>ליום הזה יש גרסה אחרת, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n other versions.</source>
        <translation>
            <numerusform>ליום הזה יש גרסה אחרת אחת.</numerusform>
            <numerusform>ליום הזה יש %n גרסאות אחרות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring it &amp;back</source>
        <translation>&amp;להחזיר</translation>
    </message>
    <message>
        <source>That version is no longer there.</source>
        <translation>הגרסה הזו כבר לא קיימת.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an entry.</source>
        <translation>לא ניתן לקרוא את %1 כרשומה.</translation>
    </message>
    <message>
        <source>%1 was not settled.</source>
        <translation>%1 לא הוכרע.</translation>
    </message>
    <message>
        <source>The version set aside is the entry again; the entry as it was is set aside, listed on the bar.</source>
        <translation>הגרסה שהועברה הצידה היא שוב הרשומה; הרשומה כפי שהייתה הועברה הצידה ומופיעה בסרגל.</translation>
    </message>
    <message>
        <source>Settled: the version turned down is set aside, listed on the bar on every machine.</source>
        <translation>הוכרע: הגרסה שנדחתה הועברה הצידה ומופיעה בסרגל בכל מחשב.</translation>
    </message>
    <message>
        <source>Remove the version set aside, %1, from the day&apos;s list on every machine? This machine keeps it in %2.</source>
        <translation>להסיר את הגרסה שהועברה הצידה, %1, מרשימת היום בכל המחשבים? מחשב זה ישמור אותה ב־%2.</translation>
    </message>
    <message>
        <source>Delete the version set aside, %1? Only this machine has it.</source>
        <translation>למחוק את הגרסה שהועברה הצידה, %1? רק במחשב זה היא קיימת.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>הגרסה הזו</translation>
    </message>
    <message>
        <source>The other version, %1</source>
        <translation>הגרסה האחרת, %1</translation>
    </message>
    <message>
        <source>Days with Two Versions</source>
        <translation>ימים עם שתי גרסאות</translation>
    </message>
    <message>
        <source>No day has another version.</source>
        <translation>לאף יום אין גרסה אחרת.</translation>
    </message>
    <message>
        <source>&amp;Days that have another version, kept by a sync tool. Enter opens the day:</source>
        <translation>&amp;ימים שיש להם גרסה אחרת, שנשמרה על ידי תוכנת סנכרון. Enter פותח את היום:</translation>
    </message>
    <message>
        <source>Days with two versions</source>
        <translation>ימים עם שתי גרסאות</translation>
    </message>
    <message>
        <source>One day has another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>ליום אחד יש גרסה אחרת, שנשמרה על ידי תוכנת סנכרון כשנכתב בשני מחשבים. להציג את הרשימה?</translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>ליום אחד יש גרסה אחרת, שנשמרה על ידי תוכנת סנכרון כשנכתב בשני מחשבים. להציג את הרשימה?</numerusform>
            <numerusform>ל־%n ימים יש גרסה אחרת, שנשמרה על ידי תוכנת סנכרון כשנכתבו בשני מחשבים. להציג את הרשימה?</numerusform>
        </translation>
    </message>
</context>
</TS>
