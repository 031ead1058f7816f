<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillary [--home DIR] COMMAND ...
       quillary [-iconic]                 open the diary&apos;s window</source>
        <extracomment>The command line&apos;s --help: the options and the words in capitals stay as they are.</extracomment>
        <translation>שימוש: quillary [--home DIR] COMMAND ...
       quillary [-iconic]                 פותח את חלון היומן</translation>
    </message>
    <message>
        <source>Commands that only read the diary (they may run while the window is open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>פקודות שרק קוראות את היומן (אפשר להריץ אותן כשהחלון פתוח):</translation>
    </message>
    <message>
        <source>  search [--whole-words] TEXT   every entry holding TEXT: yyyy-mm-dd&lt;TAB&gt;a line around it</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search [--whole-words] TEXT   כל רשומה שמכילה את TEXT: yyyy-mm-dd&lt;TAB&gt;שורה סביבו</translation>
    </message>
    <message>
        <source>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                every entry holding all the tags NAME (and TEXT, when
                                given), as search prints them: the line around TEXT, or
                                around the first tag</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                כל רשומה שיש בה כל התגיות NAME (וגם TEXT, אם ניתן), מודפסת כמו
                                ב-search: השורה סביב TEXT, או סביב התגית הראשונה</translation>
    </message>
    <message>
        <source>  tags                          every tag written in the entries (a word written with #):
                                #tag&lt;TAB&gt;its entries&lt;TAB&gt;the date of its last (yyyy-mm-dd),
                                the most used first, then by name</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  tags                          כל תגית שנכתבה ברשומות (מילה שנכתבה עם #): #תגית&lt;TAB&gt;מספר
                                הרשומות שלה&lt;TAB&gt;התאריך של האחרונה (yyyy-mm-dd), השימושיות
                                ביותר תחילה, ואחר כך לפי שם</translation>
    </message>
    <message>
        <source>  show [--all] DATE             the text of the entry of DATE (--all: and of its
                                other versions, each under a line naming it)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  show [--all] DATE             הטקסט של הרשומה מ-DATE (--all: וגם של הגרסאות האחרות שלה, כל
                                אחת מתחת לשורה שמציינת אותה)</translation>
    </message>
    <message>
        <source>  list [FROM [TO]]              the dates that have entries</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list [FROM [TO]]              התאריכים שיש בהם רשומות</translation>
    </message>
    <message>
        <source>  list --tag NAME [--tag NAME] [FROM [TO]]
                                the dates of the entries holding all the tags NAME</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --tag NAME [--tag NAME] [FROM [TO]]
                                התאריכים של הרשומות שיש בהן כל התגיות NAME</translation>
    </message>
    <message>
        <source>  list --conflicts              the other versions sync engines kept beside entries
                                (search looks in them too)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --conflicts              הגרסאות האחרות שתוכנות סנכרון השאירו לצד רשומות (search מחפש
                                גם בהן)</translation>
    </message>
    <message>
        <source>  onthisday [DATE]              the entries of DATE&apos;s day in earlier years (default:
                                today), newest first: yyyy-mm-dd&lt;TAB&gt;N years ago&lt;TAB&gt;its
                                first line; 29 February shows on 28 February of other
                                years</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  onthisday [DATE]              הרשומות של היום של DATE בשנים קודמות (ברירת מחדל: היום),
                                החדשות תחילה: yyyy-mm-dd&lt;TAB&gt;לפני N שנים&lt;TAB&gt;השורה הראשונה
                                שלה; 29 בפברואר מופיע ב-28 בפברואר בשנים אחרות</translation>
    </message>
    <message>
        <source>  stats [--year YYYY]           the diary&apos;s figures, one &quot;name: value&quot; a line: entries,
                                words (and in each year), words per entry, the longest
                                and the current run of days written, the month and
                                weekday written most, the first and last entry; with
                                --year, of that year&apos;s entries only</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  stats [--year YYYY]           נתוני היומן, &quot;שם: ערך&quot; אחד בכל שורה: רשומות, מילים (וגם בכל
                                שנה), מילים לרשומה, הרצף הארוך ביותר והרצף הנוכחי של ימים
                                שנכתבו, החודש ויום השבוע שבהם נכתב הכי הרבה, הרשומה הראשונה
                                והאחרונה; עם --year, רק של הרשומות של אותה שנה</translation>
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
                                כותב רשומות לתוך DIR כ-yyyymmdd.RTF (כמו הייצוא מהחלון), כטקסט
                                UTF-8 yyyymmdd.txt, כפתקים יומיים ב-Markdown yyyy-mm-dd.md
                                עם התמונות ב-attachments/, כספר HTML אחד Diary.html, או כיומן
                                jrnl journal.txt; תיקייה DIR שאינה קיימת נוצרת</translation>
    </message>
    <message>
        <source>A command that writes the diary (it refuses while the window has the diary open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>פקודה שכותבת ביומן (היא מסרבת כל עוד היומן פתוח בחלון):</translation>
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
                                מייבא יומן של תוכנה אחרת: תיקיית נתונים של RedNotebook, ייצוא
                                JSON, קובץ או תיקייה של jrnl, ייצוא JSON של Day One (.zip),
                                ייצוא JSON של Mini Diary, או תיקייה של פתקים יומיים ב-Markdown
                                (YYYY-MM-DD.md); בלי --from התבנית מזוהה לפי PATH. הפקודה
                                מדפיסה את מה שהיא מוצאת; --dry-run עוצר שם. קודם נוצר גיבוי,
                                וייבוא שני מאותו מקור לא מוסיף דבר</translation>
    </message>
    <message>
        <source>Dates are written 2024-03-05. The diary is the one of --home DIR, else QUILLARY_HOME, else
the one the window opens. With a password, it is read from the terminal (or from the first
line of standard input when that is no terminal).</source>
        <extracomment>The command line&apos;s --help: --home, DIR and QUILLARY_HOME stay as they are.</extracomment>
        <translation>תאריכים נכתבים כך: 2024-03-05. היומן הוא זה של --home DIR, אחרת של QUILLARY_HOME, אחרת זה
שהחלון פותח. אם יש לו סיסמה, היא נקראת מהמסוף (או מהשורה הראשונה של הקלט התקני כשהוא אינו
מסוף).</translation>
    </message>
    <message>
        <source>  --help       this text
  --version    the program&apos;s version</source>
        <extracomment>The command line&apos;s --help: the options stay as they are.</extracomment>
        <translation>  --help       הטקסט הזה
  --version    גרסת התוכנה</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 nothing found (search, tags, list --tag, onthisday, stats), no such entry (show)
or nothing new to import, 2 wrong password, unreadable diary, an entry not read (stats,
tags: the figures are without it) or not written, 64 wrong arguments, 66 a PATH to import
that holds no diary Quillary reads (or more than an import reads, or a zip bomb), 73 an export folder that is not there and cannot be
made, 75 the diary open in the window (import).</source>
        <extracomment>The command line&apos;s --help: the numbers are the program&apos;s exit status, and the words in parentheses and capitals name its commands and arguments.</extracomment>
        <translation>מצב יציאה: 0 בוצע, 1 לא נמצא דבר (search, tags, list --tag, onthisday, stats), אין רשומה
כזו (show) או אין דבר חדש לייבא, 2 סיסמה שגויה, יומן שאינו קריא, רשומה שלא נקראה (stats,
tags: הנתונים הם בלעדיה) או שלא נכתבה, 64 ארגומנטים שגויים, 66 PATH לייבוא שאין בו יומן
ש-Quillary קורא (או יותר ממה שייבוא קורא, או פצצת zip), 73 תיקיית ייצוא שאינה קיימת ואי אפשר
ליצור אותה, 75 היומן פתוח בחלון (import).</translation>
    </message>
    <message>
        <source>Password: </source>
        <extracomment>The command line&apos;s prompt for the diary&apos;s password (or passphrase).</extracomment>
        <translation>סיסמה: </translation>
    </message>
    <message>
        <source>a change of the diary&apos;s password is unfinished; start the window once to complete it</source>
        <translation>החלפת הסיסמה של היומן לא הושלמה; יש לפתוח את החלון פעם אחת כדי להשלים אותה</translation>
    </message>
    <message>
        <source>cannot open the diary: %1</source>
        <translation>אי אפשר לפתוח את היומן: %1</translation>
    </message>
    <message>
        <source>cannot open the diary: %1. Start the window once to take the settings back; nothing was written</source>
        <translation>אי אפשר לפתוח את היומן: %1. יש לפתוח את החלון פעם אחת כדי להחזיר את ההגדרות; שום דבר לא נכתב</translation>
    </message>
    <message>
        <source>wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s</source>
        <translation>סיסמה שגויה, או שהגדרות המפתח ב-QY.INI (OpsLimit, MemLimit) שונות מאלה של התוכנה</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>סיסמה שגויה</translation>
    </message>
    <message>
        <source>--tag needs a NAME</source>
        <translation>--tag דורש NAME</translation>
    </message>
    <message>
        <source>%1 is no tag: a tag is one word of letters, digits, - and _, with a letter</source>
        <translation>%1 אינה תגית: תגית היא מילה אחת של אותיות, ספרות, - ו-_, עם אות אחת לפחות</translation>
    </message>
    <message>
        <source>search needs one TEXT</source>
        <translation>search דורש TEXT אחד</translation>
    </message>
    <message>
        <source>show needs one DATE, as 2024-03-05</source>
        <translation>show דורש DATE אחד, כמו 2024-03-05</translation>
    </message>
    <message>
        <source>no entry for %1</source>
        <translation>אין רשומה ב-%1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>אי אפשר לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>--- %1 (set aside, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above a version of the day that was set aside: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (הונחה בצד, %2)</translation>
    </message>
    <message>
        <source>--- %1 (other version, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above another version of the day: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (גרסה אחרת, %2)</translation>
    </message>
    <message>
        <source>list --conflicts takes nothing more</source>
        <translation>list --conflicts לא מקבל שום דבר נוסף</translation>
    </message>
    <message>
        <source>list takes at most FROM and TO</source>
        <translation>list מקבל לכל היותר FROM ו-TO</translation>
    </message>
    <message>
        <source>FROM is no date as 2024-03-05</source>
        <translation>FROM אינו תאריך כמו 2024-03-05</translation>
    </message>
    <message>
        <source>TO is no date as 2024-03-05</source>
        <translation>TO אינו תאריך כמו 2024-03-05</translation>
    </message>
    <message>
        <source>tags takes nothing more</source>
        <translation>tags לא מקבל שום דבר נוסף</translation>
    </message>
    <message>
        <source>%1 needs a DATE, as 2024-03-05</source>
        <translation>%1 דורש DATE, כמו 2024-03-05</translation>
    </message>
    <message>
        <source>--format is rtf, txt, md, html or jrnl</source>
        <translation>--format הוא rtf, txt, md, html או jrnl</translation>
    </message>
    <message>
        <source>export does not know %1</source>
        <translation>export לא מכיר את %1</translation>
    </message>
    <message>
        <source>export needs a DIR</source>
        <translation>export דורש DIR</translation>
    </message>
    <message>
        <source>%1 is no folder and cannot be made one</source>
        <translation>%1 אינו תיקייה ואי אפשר ליצור אותו כתיקייה</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written to %1</source>
        <translation>
            <numerusform>רשומה אחת נכתבה אל %1</numerusform>
            <numerusform>%n רשומות נכתבו אל %1</numerusform>
        </translation>
    </message>
    <message>
        <source>onthisday takes at most a DATE, as 2024-03-05</source>
        <translation>onthisday מקבל לכל היותר DATE, כמו 2024-03-05</translation>
    </message>
    <message>
        <source>stats takes only --year YYYY, as --year 2024</source>
        <translation>stats מקבל רק --year YYYY, כמו --year 2024</translation>
    </message>
    <message>
        <source>--from is rednotebook, jrnl, dayone, minidiary or markdown</source>
        <translation>--from הוא rednotebook, jrnl, dayone, minidiary או markdown</translation>
    </message>
    <message>
        <source>import does not know %1</source>
        <translation>import לא מכיר את %1</translation>
    </message>
    <message>
        <source>import needs a PATH</source>
        <translation>import דורש PATH</translation>
    </message>
    <message>
        <source>the diary is open in Quillary&apos;s window; close it (or use File &gt; Import Diary... there) and import again</source>
        <translation>היומן פתוח בחלון של Quillary; יש לסגור אותו (או להשתמש שם בקובץ &gt; ייבוא יומן...) ולייבא שוב</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; שום דבר לא יובא</translation>
    </message>
    <message>
        <source>nothing was imported: the diary as it is could not be kept in a snapshot first: %1</source>
        <translation>שום דבר לא יובא: לא ניתן היה לשמור קודם את היומן כפי שהוא בגיבוי: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written</source>
        <translation>
            <numerusform>רשומה אחת נכתבה</numerusform>
            <numerusform>%n רשומות נכתבו</numerusform>
        </translation>
    </message>
    <message>
        <source>--home needs a DIR</source>
        <translation>--home דורש DIR</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>אפשרות לא מוכרת %1</translation>
    </message>
    <message>
        <source>no COMMAND</source>
        <translation>חסר COMMAND</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>פקודה לא מוכרת %1</translation>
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
    <name>Program</name>
    <message>
        <source>Quillary! cannot open the diary: %1</source>
        <translation>Quillary! לא יכול לפתוח את היומן: %1</translation>
    </message>
    <message>
        <source>Quillary! is already running</source>
        <translation>Quillary! כבר פועל</translation>
    </message>
    <message numerus="yes">
        <source>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</source>
        <translation>
            <numerusform>Quillary! העביר קובץ אחד שגרסה ישנה יותר שמרה לעצמה מתיקיית היומן אל %1. שום דבר לא נמחק.</numerusform>
            <numerusform>Quillary! העביר %n קבצים שגרסה ישנה יותר שמרה לעצמה מתיקיית היומן אל %1. שום דבר לא נמחק.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>שחזור שנקטע הושלם. קובץ אחד שהגיע ממחשב אחר בזמן השחזור נשמר כגרסה אחרת: %1</numerusform>
            <numerusform>שחזור שנקטע הושלם. %n קבצים שהגיעו ממחשב אחר בזמן השחזור נשמרו כגרסאות אחרות: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>החלפת סיסמה שנקטעה הושלמה. קובץ אחד שהגיע ממחשב אחר בזמן ההחלפה נשמר כגרסה אחרת: %1</numerusform>
            <numerusform>החלפת סיסמה שנקטעה הושלמה. %n קבצים שהגיעו ממחשב אחר בזמן ההחלפה נשמרו כגרסאות אחרות: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is in a Syncthing folder: Quillary! added the files each machine keeps for itself to %1, so that they are not synced.</source>
        <translation>היומן נמצא בתיקיית Syncthing: ‏Quillary! הוסיף ל-%1 את הקבצים שכל מחשב שומר לעצמו, כדי שלא יסונכרנו.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>היומן פתוח לקריאה בלבד: QY.INI איבד את הגדרות ההצפנה החזקה שלו.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1</source>
        <translation>לא ניתן היה ליצור את הגיבוי של היומן להיום: %1</translation>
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
    <name>TCompareVersions</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotes around a phrase that only one version has, as a screen reader says it.</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the list of the first ten phrases, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 ועוד אחד</numerusform>
            <numerusform>%1 ועוד %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>השוואת גרסאות</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>שמירת &amp;זו</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>שמירת ה&amp;אחרת</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>שמירת &amp;שתיהן</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Only in this version: %1.</source>
        <translation>רק בגרסה זו: %1.</translation>
    </message>
    <message>
        <source>Only in the other version: %1.</source>
        <translation>רק בגרסה האחרת: %1.</translation>
    </message>
    <message>
        <source>These versions are too long to mark their differences.</source>
        <translation>הגרסאות האלה ארוכות מדי לסימון ההבדלים ביניהן.</translation>
    </message>
    <message>
        <source>The two versions hold the same words.</source>
        <translation>בשתי הגרסאות אותן מילים.</translation>
    </message>
    <message>
        <source>Words only this version has: %1. Words only the other has: %2. They are marked in each.</source>
        <extracomment>%1 and %2 are numbers of words.</extracomment>
        <translation>מילים שיש רק בגרסה זו: %1. מילים שיש רק באחרת: %2. הן מסומנות בכל אחת.</translation>
    </message>
    <message>
        <source>The other version changed on disk and was read again. </source>
        <extracomment>Comes before the sentence that counts the words only one version has; ends with a space.</extracomment>
        <translation>הגרסה האחרת השתנתה בדיסק ונקראה מחדש. </translation>
    </message>
    <message>
        <source>The other version changed on disk and can no longer be read: nothing is settled from this window.</source>
        <translation>הגרסה האחרת השתנתה בדיסק ואי אפשר עוד לקרוא אותה: שום דבר לא יוכרע מחלון זה.</translation>
    </message>
</context>
<context>
    <name>TImportDiaryForm</name>
    <message>
        <source>%1: nothing written in it, left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: אין בו שום דבר כתוב, הושמט</translation>
    </message>
    <message>
        <source>%1: no date in its name (a daily note is named as 2024-03-05.md), left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: אין תאריך בשם שלו (פתק יומי נקרא כמו 2024-03-05.md), הושמט</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>ייבוא יומן</translation>
    </message>
    <message>
        <source>Bring in the diary of another program: a RedNotebook data folder, a jrnl export or journal, a Day One export (.zip), a Mini Diary export, or a folder of daily Markdown notes. Entries you have keep their text; what is imported is added after it.</source>
        <translation>ייבוא היומן של תוכנה אחרת: תיקיית נתונים של RedNotebook, ייצוא או יומן של jrnl, ייצוא של Day One ‏(.zip), ייצוא של Mini Diary, או תיקייה של פתקים יומיים ב-Markdown. הרשומות הקיימות שומרות על הטקסט שלהן; מה שמיובא נוסף אחריו.</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>בחירת &amp;תיקייה...</translation>
    </message>
    <message>
        <source>Choose Fi&amp;le...</source>
        <translation>בחירת &amp;קובץ...</translation>
    </message>
    <message>
        <source>&amp;Diary to import:</source>
        <translation>י&amp;ומן לייבוא:</translation>
    </message>
    <message>
        <source>Find out from what it holds</source>
        <translation>זיהוי לפי התוכן</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;פורמט:</translation>
    </message>
    <message>
        <source>Choose a folder or a file to see what it holds.</source>
        <translation>יש לבחור תיקייה או קובץ כדי לראות מה יש בהם.</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>מה הייבוא היה עושה</translation>
    </message>
    <message>
        <source>What cannot be &amp;read:</source>
        <translation>מה שאי אפשר &amp;לקרוא:</translation>
    </message>
    <message>
        <source>What cannot be read</source>
        <translation>מה שאי אפשר לקרוא</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;ייבוא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The diary&apos;s folder</source>
        <translation>תיקיית היומן</translation>
    </message>
    <message>
        <source>The diary&apos;s export</source>
        <translation>ייצוא היומן</translation>
    </message>
    <message>
        <source>Diary exports (*.json *.zip *.txt);;All files (*)</source>
        <translation>ייצואי יומן (*.json *.zip *.txt);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>This is no diary Quillary can import.</source>
        <translation>זה אינו יומן ש-Quillary יכול לייבא.</translation>
    </message>
    <message>
        <source>%1: nothing of this can be imported. %2</source>
        <extracomment>%1 is the other program&apos;s name, %2 why its diary cannot be read.</extracomment>
        <translation>%1: אי אפשר לייבא מזה שום דבר. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n dates with something new</source>
        <extracomment>%1 is the other program&apos;s name; %n how many dates its diary has that are new here.</extracomment>
        <translation>
            <numerusform>%1: תאריך אחד עם משהו חדש</numerusform>
            <numerusform>%1: %n תאריכים עם משהו חדש</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries, %1 added to entries you have</source>
        <extracomment>%n is how many new entries the import makes, %1 how many entries it adds to.</extracomment>
        <translation>
            <numerusform>רשומה חדשה אחת, תוספות ל-%1 רשומות קיימות</numerusform>
            <numerusform>%n רשומות חדשות, תוספות ל-%1 רשומות קיימות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>תמונה אחת</numerusform>
            <numerusform>%n תמונות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imported before, left out</source>
        <extracomment>%n is how many entries of the other diary an earlier import brought in already.</extracomment>
        <translation>
            <numerusform>אחת יובאה כבר בעבר, הושמטה</numerusform>
            <numerusform>%n יובאו כבר בעבר, הושמטו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in %1 since imported: added again after the day&apos;s text, marked</source>
        <extracomment>%n is how many entries of the other diary changed in the other program (%1) since an earlier import brought them in.</extracomment>
        <translation>
            <numerusform>אחת השתנתה ב-%1 מאז הייבוא: נוספה שוב אחרי הטקסט של היום, מסומנת</numerusform>
            <numerusform>%n השתנו ב-%1 מאז הייבוא: נוספו שוב אחרי הטקסט של היום, מסומנות</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing new to import.</source>
        <translation>אין שום דבר חדש לייבוא.</translation>
    </message>
    <message>
        <source>Everything it holds can be read.</source>
        <translation>את כל מה שיש בו אפשר לקרוא.</translation>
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
    <name>TManageTemplatesForm</name>
    <message>
        <source>Manage Templates</source>
        <translation>ניהול תבניות</translation>
    </message>
    <message>
        <source>&amp;Templates:</source>
        <translation>&amp;תבניות:</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>תבניות</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>שינוי &amp;שם...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>New days start &amp;from:</source>
        <translation>&amp;ימים חדשים מתחילים מ:</translation>
    </message>
    <message>
        <source>New days start from</source>
        <translation>ימים חדשים מתחילים מ</translation>
    </message>
    <message>
        <source>A new day&apos;s page shows the template filled in; nothing is saved until you write on it.</source>
        <translation>העמוד של יום חדש מציג את התבנית ממולאת; שום דבר לא נשמר עד שכותבים בו.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>שינוי שם תבנית</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>שם חדש:</translation>
    </message>
    <message>
        <source>(no template)</source>
        <translation>(ללא תבנית)</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>למחוק את התבנית %1?</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>שחזור מגיבוי</translation>
    </message>
    <message>
        <source>Snapshots are turned off ([Backups] Keep=0 in QY.INI). Restoring one of those below replaces every entry with the snapshot&apos;s.</source>
        <translation>הגיבויים כבויים ([Backups] Keep=0 ב-QY.INI). שחזור של אחד מהגיבויים שלהלן מחליף כל רשומה בזו שבגיבוי.</translation>
    </message>
    <message>
        <source>Quillary! keeps a snapshot of the diary each day it starts and at each password change (the last %1). Restoring one replaces every entry with the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <extracomment>%1 is how many snapshots are kept.</extracomment>
        <translation>Quillary! שומר גיבוי של היומן בכל יום שבו הוא מופעל ובכל החלפת סיסמה (%1 האחרונים נשמרים). שחזור של גיבוי מחליף כל רשומה בזו שבגיבוי; היומן כפי שהוא עכשיו נשמר קודם בגיבוי חדש.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>גיבויים</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>נוצר</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>רשומות</translation>
    </message>
    <message>
        <source>(in the diary folder)</source>
        <translation>(בתיקיית היומן)</translation>
    </message>
    <message>
        <source>There is no snapshot yet.</source>
        <translation>עדיין אין גיבוי.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;שחזור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TShowOpeningMessage</name>
    <message>
        <source>Quillary! is intended solely for your personal recreational use. Please do not rely on it for critical data storage.</source>
        <translation>Quillary! מיועד לשימוש אישי ולהנאה בלבד. אין לסמוך עליו לשמירת נתונים חשובים.</translation>
    </message>
    <message>
        <source>While Quillary! makes every attempt to keep the data safe, we cannot prevent data damage from such things as power failures, hard drive crashes, etc.</source>
        <translation>Quillary! עושה כל מאמץ לשמור על הנתונים, אבל איננו יכולים למנוע נזק לנתונים מדברים כמו הפסקות חשמל, קריסות של הכונן הקשיח וכדומה.</translation>
    </message>
    <message>
        <source>Therefore, it is up to you to ensure that you make frequent backups of all files in the %1 subdirectory, as well as the QY.INI file.</source>
        <extracomment>%1 is the folder of the diary&apos;s entries.</extracomment>
        <translation>לכן באחריותך לגבות לעתים קרובות את כל הקבצים בתיקיית המשנה %1, וגם את הקובץ QY.INI.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>לא להציג הודעה זו שוב</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
</context>
</TS>
