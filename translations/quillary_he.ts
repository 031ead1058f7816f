<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>לא ניתן לקרוא את הרשומה</translation>
    </message>
</context>
<context>
    <name>EntrySearch</name>
    <message>
        <source>The entry could not be read</source>
        <translation>לא ניתן לקרוא את הרשומה</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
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
        <translation>הדפסת הרשומה הנוכחית בלבד</translation>
    </message>
    <message>
        <source>Print all entries</source>
        <translation>הדפסת כל הרשומות</translation>
    </message>
    <message>
        <source>Print range of dates</source>
        <translation>הדפסת טווח תאריכים</translation>
    </message>
    <message>
        <source>Export current entry only</source>
        <translation>ייצוא הרשומה הנוכחית בלבד</translation>
    </message>
    <message>
        <source>Export all entries</source>
        <translation>ייצוא כל הרשומות</translation>
    </message>
    <message>
        <source>Export range of dates</source>
        <translation>ייצוא טווח תאריכים</translation>
    </message>
    <message>
        <source>%1 current entry only</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: הרשומה הנוכחית בלבד</translation>
    </message>
    <message>
        <source>%1 all entries</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: כל הרשומות</translation>
    </message>
    <message>
        <source>%1 range of dates</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: טווח תאריכים</translation>
    </message>
    <message>
        <source>Print only the currntly showing entry</source>
        <translation>הדפסת הרשומה המוצגת בלבד</translation>
    </message>
    <message>
        <source>Print only the currently showing entry</source>
        <translation>הדפסת הרשומה המוצגת בלבד</translation>
    </message>
    <message>
        <source>Print all diary entries</source>
        <translation>הדפסת כל רשומות היומן</translation>
    </message>
    <message>
        <source>Print diary entries that fall between a starting 
and ending date</source>
        <translation>הדפסת הרשומות שבין תאריך התחלה 
לתאריך סיום</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>תאריך התחלה</translation>
    </message>
    <message>
        <source>Print diary entries starting with this date</source>
        <translation>הדפסת רשומות החל מתאריך זה</translation>
    </message>
    <message>
        <source>Select the starting date from a calendar</source>
        <translation>בחירת תאריך ההתחלה מלוח שנה</translation>
    </message>
    <message>
        <source>Starting date</source>
        <translation>תאריך התחלה</translation>
    </message>
    <message>
        <source>Starting date from a calendar</source>
        <translation>תאריך התחלה מלוח שנה</translation>
    </message>
    <message>
        <source>Ending Date</source>
        <translation>תאריך סיום</translation>
    </message>
    <message>
        <source>Print diary entries up to and including this date</source>
        <translation>הדפסת רשומות עד תאריך זה, כולל</translation>
    </message>
    <message>
        <source>Select the ending date from a calendar</source>
        <translation>בחירת תאריך הסיום מלוח שנה</translation>
    </message>
    <message>
        <source>Ending date</source>
        <translation>תאריך סיום</translation>
    </message>
    <message>
        <source>Ending date from a calendar</source>
        <translation>תאריך סיום מלוח שנה</translation>
    </message>
    <message>
        <source>(use: %1)</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;).</extracomment>
        <translation>(תבנית: %1)</translation>
    </message>
    <message>
        <source>Write dates like %1</source>
        <translation>יש לכתוב תאריכים כך: %1</translation>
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
        <source>Please use the date format %1
   Example: %2</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;), %2 today&apos;s date written so.</extracomment>
        <translation>יש להשתמש בתבנית התאריך %1
   דוגמה: %2</translation>
    </message>
</context>
<context>
    <name>TDateSelector</name>
    <message>
        <source>Select Date</source>
        <translation>בחירת תאריך</translation>
    </message>
    <message>
        <source>has an entry</source>
        <extracomment>Said of a day of the calendar after its date.</extracomment>
        <translation>יש רשומה</translation>
    </message>
    <message>
        <source>has another version to settle</source>
        <extracomment>Said of a day of the calendar after its date: a sync engine&apos;s conflict copy waits.</extracomment>
        <translation>יש גרסה אחרת להכרעה</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the notes said of a day.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Year-</source>
        <extracomment>The buttons under the calendar: five share its width.</extracomment>
        <translation>שנה-</translation>
    </message>
    <message>
        <source>Show the previous year</source>
        <translation>הצגת השנה הקודמת</translation>
    </message>
    <message>
        <source>Month-</source>
        <translation>חודש-</translation>
    </message>
    <message>
        <source>Show the previous month</source>
        <translation>הצגת החודש הקודם</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Show today&apos;s date</source>
        <translation>הצגת התאריך של היום</translation>
    </message>
    <message>
        <source>Month+</source>
        <translation>חודש+</translation>
    </message>
    <message>
        <source>Show the next month</source>
        <translation>הצגת החודש הבא</translation>
    </message>
    <message>
        <source>Year+</source>
        <translation>שנה+</translation>
    </message>
    <message>
        <source>Show the next year</source>
        <translation>הצגת השנה הבאה</translation>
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
        <source>On This &amp;Day</source>
        <translation>&amp;ביום זה</translation>
    </message>
    <message>
        <source>The entries of this day in earlier years</source>
        <translation>הרשומות של יום זה בשנים קודמות</translation>
    </message>
    <message>
        <source>A red square: the day has an entry.</source>
        <translation>ריבוע אדום: ליום יש רשומה.</translation>
    </message>
    <message>
        <source>A hollow square under it: the day also has another version to settle.</source>
        <translation>ריבוע חלול מתחתיו: ליום יש גם גרסה אחרת להכרעה.</translation>
    </message>
    <message>
        <source>A # in the corner: %1.</source>
        <extracomment>%1 says which tags (&quot;tagged #walk&quot;).</extracomment>
        <translation>סימן # בפינה: %1.</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>לא ניתן ליצור את התיקייה %1: %2</translation>
    </message>
    <message>
        <source>that is no folder name</source>
        <translation>זה אינו שם של תיקייה</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>כבר קיים שם פריט בשם הזה</translation>
    </message>
</context>
<context>
    <name>TEntryPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>המדפסת לא הצליחה להתחיל להדפיס.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>המדפסת לא הצליחה להתחיל עמוד חדש.</translation>
    </message>
</context>
<context>
    <name>TFindAllForm</name>
    <message>
        <source>%1 (other version)</source>
        <extracomment>A date whose entry&apos;s other version (a sync engine&apos;s conflict copy) holds the text.</extracomment>
        <translation>%1 (גרסה אחרת)</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n התאמה</numerusform>
            <numerusform>%n התאמות</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>התאמות</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>אין רשומות</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n רשומה</numerusform>
            <numerusform>%n רשומות</numerusform>
        </translation>
    </message>
    <message>
        <source>Find All Entries Containing</source>
        <translation>חיפוש בכל הרשומות</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>טקסט לחיפוש</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>מילים &amp;שלמות</translation>
    </message>
    <message>
        <source>&amp;Newest first</source>
        <translation>החדשות &amp;תחילה</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>רשומות שנמצאו</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>מתבצע חיפוש...</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>הרשומה של %1 נפתחה</translation>
    </message>
</context>
<context>
    <name>THeatMap</name>
    <message>
        <source>Days written in %1</source>
        <translation>ימים שנכתבו ב־%1</translation>
    </message>
    <message>
        <source>%1: no entry</source>
        <translation>%1: אין רשומה</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln words</source>
        <extracomment>A day of the year&apos;s map and its entry&apos;s words.</extracomment>
        <translation>
            <numerusform>%1: %Ln מילה</numerusform>
            <numerusform>%1: %Ln מילים</numerusform>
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
    <name>TLookForAll</name>
    <message>
        <source>Find text from any entry</source>
        <translation>חיפוש טקסט בכל הרשומות</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>טקסט לחיפוש</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <extracomment>The link under the date at start: today&apos;s day and month have entries in earlier years.</extracomment>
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
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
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
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>ליום אחד יש גרסה אחרת, שנשמרה על ידי תוכנת סנכרון כשנכתב בשני מחשבים. להציג את הרשימה?</numerusform>
            <numerusform>ל־%n ימים יש גרסה אחרת, שנשמרה על ידי תוכנת סנכרון כשנכתבו בשני מחשבים. להציג את הרשימה?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOnThisDayForm</name>
    <message>
        <source>On This Day</source>
        <translation>ביום זה</translation>
    </message>
    <message>
        <source>mmmm d</source>
        <extracomment>The pattern of a month and day (&quot;December 14&quot;): mmmm the month&apos;s name, d the day, text in quotes as it is.</extracomment>
        <translation>d &apos;ב&apos;mmmm</translation>
    </message>
    <message>
        <source>No entry of %1 in earlier years.</source>
        <translation>אין רשומות מ־%1 בשנים קודמות.</translation>
    </message>
    <message>
        <source>%1 in earlier years, the latest first:</source>
        <translation>%1 בשנים קודמות, האחרון תחילה:</translation>
    </message>
    <message>
        <source>Earlier entries</source>
        <translation>רשומות קודמות</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>When</source>
        <translation>מתי</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>יום בשבוע</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>שנת %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>לפני %n שנה</numerusform>
            <numerusform>לפני %n שנים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (29 February)</source>
        <extracomment>An entry of 29 February shown on 28 February of a year without it.</extracomment>
        <translation>%1 (29 בפברואר)</translation>
    </message>
    <message>
        <source>&amp;Say at start when today has entries from earlier years</source>
        <translation>&amp;הודעה בהפעלה כשליום זה יש רשומות משנים קודמות</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;פתיחה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>TPrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>אפשרויות הדפסה</translation>
    </message>
    <message>
        <source>Print each page separately</source>
        <translation>הדפסת כל עמוד בנפרד</translation>
    </message>
    <message>
        <source>Print each diary entry (day) on its own page</source>
        <translation>הדפסת כל רשומה (יום) בעמוד משלה</translation>
    </message>
    <message>
        <source>Merge pages </source>
        <translation>מיזוג עמודים </translation>
    </message>
    <message>
        <source>Print as many diary entries per page as possible to conserve paper</source>
        <translation>הדפסת כמה שיותר רשומות בכל עמוד כדי לחסוך בנייר</translation>
    </message>
</context>
<context>
    <name>TPrintStatusForm</name>
    <message>
        <source>Print Status</source>
        <translation>מצב ההדפסה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>ההדפסה מתבצעת</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>%1 is the date of the entry just printed.</extracomment>
        <translation>הודפס: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and were not printed:</source>
        <translation>
            <numerusform>%n רשומה לא נקראה ולא הודפסה:</numerusform>
            <numerusform>%n רשומות לא נקראו ולא הודפסו:</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - too many pages</source>
        <translation>שגיאה – יותר מדי עמודים</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>לא נשמר</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>הושלם</translation>
    </message>
</context>
<context>
    <name>TRenameTagDialog</name>
    <message>
        <source>Rename Tag</source>
        <translation>שינוי שם של תגית</translation>
    </message>
    <message>
        <source>&amp;New name of #%1 (a tag that exists merges the two):</source>
        <translation>&amp;שם חדש ל־#%1 (שם של תגית קיימת ממזג את שתיהן):</translation>
    </message>
    <message>
        <source>New name of #%1</source>
        <translation>שם חדש ל־#%1</translation>
    </message>
    <message>
        <source>A tag is one word of letters, digits, - and _, with a letter.</source>
        <translation>תגית היא מילה אחת של אותיות, ספרות, - ו־_, ובה לפחות אות אחת.</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln רשומה</numerusform>
            <numerusform>%Ln רשומות</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>רשומות</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>מילים</translation>
    </message>
    <message>
        <source>Words per entry</source>
        <translation>מילים לרשומה</translation>
    </message>
    <message>
        <source>Words in the year</source>
        <translation>מילים בשנה</translation>
    </message>
    <message>
        <source>Longest run</source>
        <extracomment>The most days in a row with an entry.</extracomment>
        <translation>הרצף הארוך ביותר</translation>
    </message>
    <message>
        <source>Current run</source>
        <extracomment>The days in a row with an entry up to today.</extracomment>
        <translation>הרצף הנוכחי</translation>
    </message>
    <message>
        <source>Most-written month</source>
        <translation>החודש הפעיל ביותר</translation>
    </message>
    <message>
        <source>Most-written weekday</source>
        <translation>היום הפעיל ביותר בשבוע</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>הרשומה הראשונה</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>הרשומה האחרונה</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Diary Statistics</source>
        <translation>סטטיסטיקת היומן</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;שנה:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Each square is a day, darker for a longer entry.
Click one, or choose it with the arrow keys and press Enter, to open it.</source>
        <translation>כל ריבוע הוא יום, כהה יותר כשהרשומה ארוכה יותר.
לפתיחה יש ללחוץ על ריבוע, או לבחור בו בעזרת החצים וללחוץ Enter.</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>הע&amp;תקת התמונה</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>שמי&amp;רת התמונה...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>שמירת התמונה</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>תמונות PNG (*.png)</translation>
    </message>
    <message>
        <source>Diary %1.png</source>
        <extracomment>The name the picture of a year is offered to be saved under.</extracomment>
        <translation>יומן %1.png</translation>
    </message>
    <message>
        <source>Counting the entries...</source>
        <translation>הרשומות נספרות...</translation>
    </message>
    <message>
        <source>Counting the entries... %1 so far</source>
        <translation>הרשומות נספרות... %1 עד כה</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and are not counted: %1</source>
        <translation>
            <numerusform>%n רשומה לא נקראה ואינה נספרת: %1</numerusform>
            <numerusform>%n רשומות לא נקראו ואינן נספרות: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <extracomment>A run of one day: its date.</extracomment>
        <translation>יום אחד, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days, %1 to %2</source>
        <extracomment>A run of days: how many, its first and its last date.</extracomment>
        <translation>
            <numerusform>%Ln יום, %1 עד %2</numerusform>
            <numerusform>%Ln ימים, %1 עד %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Words in %1</source>
        <translation>מילים ב־%1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The words of a year and its entries: &quot;1,234 in 5 entries&quot;.</extracomment>
        <translation>%1 ב־%2</translation>
    </message>
    <message>
        <source>A ring: %1.</source>
        <extracomment>Under the year&apos;s map when days of chosen tags are marked; %1 says which (&quot;tagged #walk&quot;).</extracomment>
        <translation>עיגול: %1.</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>לא ניתן ליצור את התמונה</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 לא נשמר: %2</translation>
    </message>
</context>
<context>
    <name>TTagsForm</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n רשומה</numerusform>
            <numerusform>%n רשומות</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1: %2, the last on %3</source>
        <extracomment>What a screen reader says of a tag: its name, how many entries hold it, the date of the last.</extracomment>
        <translation>#%1: %2, האחרונה ב־%3</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(ועוד %n)</numerusform>
            <numerusform>(ועוד %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>the last on %1</source>
        <translation>האחרונה ב־%1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>תגית</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>רשומות</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The column of the date of a tag&apos;s last entry.</extracomment>
        <translation>אחרונה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>תגיות</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;תגיות:</translation>
    </message>
    <message>
        <source>Most used first</source>
        <translation>הנפוצות תחילה</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>לפי שם</translation>
    </message>
    <message>
        <source>Order of the tags</source>
        <translation>סדר התגיות</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;סדר:</translation>
    </message>
    <message>
        <source>Ctrl or Shift with a click or the arrows chooses several tags</source>
        <translation>Ctrl או Shift עם לחיצה או עם החצים בוחרים כמה תגיות</translation>
    </message>
    <message>
        <source>A&amp;ll of the chosen tags</source>
        <translation>&amp;כל התגיות שנבחרו</translation>
    </message>
    <message>
        <source>An&amp;y of them</source>
        <translation>&amp;אחת מהן</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;רשומות:</translation>
    </message>
    <message>
        <source>Entries with the chosen tags</source>
        <translation>רשומות עם התגיות שנבחרו</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;שינוי שם...</translation>
    </message>
    <message>
        <source>Rename the tag in every entry, or merge it into another (F2)</source>
        <translation>שינוי שם התגית בכל רשומה, או מיזוגה לתגית אחרת (F2)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ס&amp;גירה</translation>
    </message>
    <message>
        <source>Counting the tags...</source>
        <translation>התגיות נספרות...</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>אין תגיות</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n תגית</numerusform>
            <numerusform>%n תגיות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n entries could not be read: %1)</source>
        <extracomment>After the count of tags; %1 is the first unreadable entry&apos;s reason.</extracomment>
        <translation>
            <numerusform>(%n רשומה לא נקראה: %1)</numerusform>
            <numerusform>(%n רשומות לא נקראו: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>tagged %1</source>
        <extracomment>Said of the entries of the chosen tags: &quot;tagged #walk and #rain&quot;.</extracomment>
        <translation>עם %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ו־</translation>
    </message>
    <message>
        <source> or </source>
        <translation> או </translation>
    </message>
    <message>
        <source>Listing the entries...</source>
        <translation>הרשומות נאספות...</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>אין רשומות</translation>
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
        <translation>הרשומה של %1 נפתחה</translation>
    </message>
    <message>
        <source>A snapshot of the diary is kept first: File &gt; Restore from Backup undoes it.</source>
        <translation>קודם נשמר גיבוי של היומן: קובץ &gt; שחזור מגיבוי מבטל זאת.</translation>
    </message>
    <message>
        <source>No entry holds #%1 now.</source>
        <translation>אף רשומה אינה מכילה עכשיו את #%1.</translation>
    </message>
    <message>
        <source>Merge #%1 into #%2? #%1 becomes #%2 in %3; #%2 is in %4 already. %5</source>
        <extracomment>%3 and %4 are counts of entries (&quot;3 entries&quot;), %5 says how to undo it.</extracomment>
        <translation>למזג את #%1 לתוך #%2? #%1 יהפוך ל־#%2 ב־%3; #%2 כבר מופיע ב־%4. %5</translation>
    </message>
    <message>
        <source>Rename #%1 to #%2 in %3? %4</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;), %4 says how to undo it.</extracomment>
        <translation>לשנות את #%1 ל־#%2 ב־%3? %4</translation>
    </message>
    <message>
        <source>#%1 was not renamed: the diary as it is could not be kept in a snapshot first: %2</source>
        <translation>#%1 לא שונה: לא ניתן היה לשמור קודם גיבוי של היומן: %2</translation>
    </message>
    <message>
        <source>#%1 is now #%2 in %3.</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;).</extracomment>
        <translation>#%1 הוא עכשיו #%2 ב־%3.</translation>
    </message>
    <message>
        <source>Not written, each as it was (%1):
%2</source>
        <translation>לא נכתבו, כל אחת נשארה כפי שהייתה (%1):
%2</translation>
    </message>
    <message>
        <source>Left as they are, the tag written there in pieces of different formatting (rename it on the page): %1:
%2</source>
        <translation>נשארו כפי שהן, כי התגית כתובה בהן בחלקים בעיצוב שונה (יש לשנות את שמה בעמוד): %1:
%2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>לא ניתן לקרוא את הרשומה מ־%1</translation>
    </message>
</context>
</TS>
