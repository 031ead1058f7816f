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
