<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>לא ניתן לשנות את השם של %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a journal of this version</source>
        <translation>%1 אינו קובץ מעקב של גרסה זו</translation>
    </message>
    <message>
        <source>Unable to make the folder %1</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>לא ניתן לכתוב אל %1</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 לא הוצפן מחדש: %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is gone or holds no Entries folder; nothing was changed</source>
        <translation>הגיבוי %1 חסר או שאין בו תיקיית Entries; דבר לא שונה</translation>
    </message>
    <message>
        <source>the snapshot %1 holds no QY.INI; nothing was changed</source>
        <translation>בגיבוי %1 אין QY.INI; דבר לא שונה</translation>
    </message>
    <message>
        <source>the snapshot %1 holds %2 of the %3 files it was made with; nothing was changed</source>
        <translation>הגיבוי %1 מכיל %2 מתוך %3 הקבצים שהיו בו כשנוצר; דבר לא שונה</translation>
    </message>
    <message>
        <source>the copy of %1 is not whole (%2 of %3 files); nothing was changed</source>
        <translation>העותק של %1 אינו שלם (%2 מתוך %3 קבצים); דבר לא שונה</translation>
    </message>
    <message>
        <source>before the password change</source>
        <translation>לפני החלפת הסיסמה</translation>
    </message>
    <message>
        <source>after the password change</source>
        <translation>אחרי החלפת הסיסמה</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>לפני שחזור</translation>
    </message>
</context>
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
    <name>Convert</name>
    <message>
        <source>QUILLRY.DBF has no DATE field or no ENTRY memo.</source>
        <translation>ב-QUILLRY.DBF אין שדה DATE או שדה תזכיר ENTRY.</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>מעבד את הרשומה של %1</translation>
    </message>
    <message>
        <source>Encrypting entry for %1</source>
        <translation>מצפין את הרשומה של %1</translation>
    </message>
    <message>
        <source>The folder Entries could not be made.</source>
        <translation>לא ניתן היה ליצור את התיקייה Entries.</translation>
    </message>
    <message>
        <source>Old file format detected. Would you like to<byte value="xd"/>convert to the new file format now? (Press No<byte value="xd"/>if you wish to make backups of your datafiles<byte value="xd"/>first)</source>
        <translation>זוהה פורמט קבצים ישן. להמיר עכשיו לפורמט החדש? (יש לבחור &apos;לא&apos; כדי לגבות קודם את קובצי הנתונים.)</translation>
    </message>
    <message>
        <source>The old diary could not be converted: %1 Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.</source>
        <translation>לא ניתן היה להמיר את היומן הישן: %1 דבר לא הומר; QUILLRY.DBF ו-QUILLRY.FPT לא שונו.</translation>
    </message>
</context>
<context>
    <name>ConvertNotify</name>
    <message>
        <source>Converting to new Quillary! file format....</source>
        <translation>ממיר לפורמט הקבצים החדש של Quillary!...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>עובד...</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Input file does not exist.</source>
        <translation>קובץ הקלט אינו קיים.</translation>
    </message>
    <message>
        <source>InputFile and OutputFile must be different files.</source>
        <translation>קובץ הקלט וקובץ הפלט חייבים להיות קבצים שונים.</translation>
    </message>
</context>
<context>
    <name>DateFormats</name>
    <message>
        <source>dddd, mmmm d, yyyy</source>
        <extracomment>The pattern of the date above each page, in printed headings and lists of snapshots: dddd the weekday, d the day, mmmm the month&apos;s name, yyyy the year; &apos;text&apos; in quotes as it is.</extracomment>
        <translation>dddd, d בmmmm yyyy</translation>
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
    <name>DiaryKey</name>
    <message>
        <source>the encryption library could not be set up</source>
        <translation>לא ניתן היה להפעיל את ספריית ההצפנה</translation>
    </message>
    <message>
        <source>the key could not be derived (not enough memory for %1 MB?)</source>
        <translation>לא ניתן היה לגזור את המפתח (אין די זיכרון עבור %1 MB?)</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>משפט הסיסמה שגוי</translation>
    </message>
    <message>
        <source>the diary is strongly encrypted and its key is not at hand</source>
        <translation>היומן מוצפן בהצפנה חזקה ומפתחו אינו זמין</translation>
    </message>
    <message>
        <source>it is sealed under another password (strong encryption) than the diary&apos;s</source>
        <translation>הקובץ מוצפן בסיסמה (הצפנה חזקה) שונה מזו של היומן</translation>
    </message>
    <message>
        <source>it is sealed under another password, or it is no entry</source>
        <translation>הקובץ מוצפן בסיסמה אחרת, או שאינו רשומה</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s, or damaged</source>
        <translation>הקובץ מוצפן בסיסמה שונה מזו של היומן, או שהוא פגום</translation>
    </message>
    <message>
        <source>it is sealed under another passphrase than the diary&apos;s (an earlier one), or it was damaged or altered, or it belongs to another date</source>
        <translation>הקובץ מוצפן במשפט סיסמה שונה מזה של היומן (משפט קודם), או שנפגם או שונה, או שהוא שייך לתאריך אחר</translation>
    </message>
    <message>
        <source>it is not strongly encrypted like the rest of the diary</source>
        <translation>הקובץ אינו מוצפן בהצפנה חזקה כמו שאר היומן</translation>
    </message>
    <message>
        <source>QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! does not know</source>
        <translation>QY.INI מבקש שיטת הצפנה (Cipher=%1) שגרסה זו של Quillary! אינה מכירה</translation>
    </message>
    <message>
        <source>QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond what Quillary! writes (at most %3 and %4): the file was changed, and the diary&apos;s key is not derived with it</source>
        <translation>QY.INI מבקש גזירת מפתח (OpsLimit=%1, MemLimit=%2) הרבה מעבר למה ש-Quillary! כותב (לכל היותר %3 ו-%4): הקובץ שונה, ומפתח היומן אינו נגזר לפיו</translation>
    </message>
    <message>
        <source>the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit or Check is missing or not valid), so the diary&apos;s key cannot be made</source>
        <translation>המקטע [Security] ב-QY.INI פגום (Salt, OpsLimit, MemLimit או Check חסר או אינו תקין), ולכן לא ניתן ליצור את מפתח היומן</translation>
    </message>
</context>
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>לא ניתן לקרוא את הרשומה</translation>
    </message>
</context>
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n קובץ הגיע לתיקייה Entries כטקסט גלוי, לאחר שנכתב במקום שבו ליומן עדיין לא הייתה סיסמה: %1. כעת הוא מוצפן בסיסמת היומן.</numerusform>
            <numerusform>%n קבצים הגיעו לתיקייה Entries כטקסט גלוי, לאחר שנכתבו במקום שבו ליומן עדיין לא הייתה סיסמה: %1. כעת הם מוצפנים בסיסמת היומן.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n קובץ בתיקייה Entries נכתב בסיסמה קודמת של היומן, במחשב שלא היה מחובר בזמן ההחלפה: %1. יש להזין את הסיסמה הקודמת וללחוץ על &apos;אישור&apos; כדי להעביר אותו לסיסמה הנוכחית; &apos;סגירה&apos; %2</numerusform>
            <numerusform>%n קבצים בתיקייה Entries נכתבו בסיסמה קודמת של היומן, במחשב שלא היה מחובר בזמן ההחלפה: %1. יש להזין את הסיסמה הקודמת וללחוץ על &apos;אישור&apos; כדי להעביר אותם לסיסמה הנוכחית; &apos;סגירה&apos; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierKeys</name>
    <message>
        <source>%1 was not sealed under the diary&apos;s password: %2</source>
        <translation>%1 לא הוצפן בסיסמת היומן: %2</translation>
    </message>
</context>
<context>
    <name>EntryBatch</name>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 לא נכתב: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFiles</name>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>לא ניתן לפתוח את %1: %2. Quillary! משאיר את הקובץ כפי שהוא.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 לא נכתב: %2.</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
</context>
<context>
    <name>EntryManifest</name>
    <message>
        <source>%1 was not written: the diary&apos;s key is not at hand.</source>
        <translation>%1 לא נכתב: מפתח היומן אינו זמין.</translation>
    </message>
    <message>
        <source>%1 (an older version put back)</source>
        <translation>%1 (הוחזרה גרסה ישנה יותר)</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (הוחלפה)</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (נמחקה)</translation>
    </message>
    <message>
        <source>the record of %1 (put back)</source>
        <translation>הרישום של %1 (הוחזר)</translation>
    </message>
    <message>
        <source>the record of %1 (deleted)</source>
        <translation>הרישום של %1 (נמחק)</translation>
    </message>
    <message>
        <source>the record of %1 (altered)</source>
        <translation>הרישום של %1 (שונה)</translation>
    </message>
    <message>
        <source>%1 (a file no record knows, not under the diary&apos;s password)</source>
        <translation>%1 (קובץ שאף רישום אינו מכיר, שאינו מוצפן בסיסמת היומן)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>A list of changes found, and how many more were found</extracomment>
        <translation>%1 ועוד %2</translation>
    </message>
    <message>
        <source>Changed outside Quillary!: %1. If you did not do this, compare with a backup.</source>
        <translation>שונה מחוץ ל-Quillary!: %1. אם השינוי לא נעשה על ידך, מומלץ להשוות לגיבוי.</translation>
    </message>
    <message>
        <source>Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you did not do this, compare with a backup.</source>
        <extracomment>The date and time this computer last wrote in the diary, and a list of the changes found</extracomment>
        <translation>שונה מחוץ ל-Quillary! מאז שכתב כאן לאחרונה ב-%1 בשעה %2: %3. אם השינוי לא נעשה על ידך, מומלץ להשוות לגיבוי.</translation>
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
    <name>EntryVersions</name>
    <message>
        <source>saved on %1 at %2</source>
        <extracomment>Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>נשמרה ב-%1 בשעה %2</translation>
    </message>
    <message>
        <source>saved on %1 on %2 at %3</source>
        <extracomment>The name of the other computer, the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>נשמרה במחשב %1 ב-%2 בשעה %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>לא ניתן לפתוח את %1: %2. Quillary! משאיר את הקובץ כפי שהוא.</translation>
    </message>
    <message>
        <source>%1 could not be set aside: no free name</source>
        <translation>לא ניתן היה להעביר את %1 הצידה: אין שם פנוי</translation>
    </message>
    <message>
        <source>%1 could not be set aside: %2</source>
        <translation>לא ניתן היה להעביר את %1 הצידה: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportRecord</name>
    <message>
        <source>it was damaged or altered</source>
        <translation>הקובץ נפגם או שונה</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s</source>
        <translation>הקובץ מוצפן בסיסמה שונה מזו של היומן</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>מפתח היומן אינו זמין</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 לא הוצפן מחדש: %2</translation>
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
    <name>IniConflicts</name>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI אינו מציין הצפנה חזקה, אך רשומות היומן מוצפנות בהצפנה חזקה: ההגדרות שלה הוסרו או שונו מחוץ ל-Quillary!</translation>
    </message>
    <message>
        <source>QY.INI names no password, but the diary&apos;s entries are enciphered under one: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI אינו מציין סיסמה, אך רשומות היומן מוצפנות בסיסמה: ההגדרות שלה הוסרו או שונו מחוץ ל-Quillary!</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>הגיבוי מ-%1</translation>
    </message>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!. No copy of them was found, so the diary opens read-only.</source>
        <translation>QY.INI אינו מציין הצפנה חזקה, אך רשומות היומן מוצפנות בהצפנה חזקה: ההגדרות שלה הוסרו או שונו מחוץ ל-Quillary!. לא נמצא עותק שלהן, ולכן היומן ייפתח לקריאה בלבד.</translation>
    </message>
    <message>
        <source>QY.INI lost the diary&apos;s strong encryption settings; %1 still holds them. Please enter the diary&apos;s passphrase and press OK to take them back; Close opens the diary read-only.</source>
        <translation>QY.INI איבד את הגדרות ההצפנה החזקה של היומן; %1 עדיין מכיל אותן. יש להזין את משפט הסיסמה של היומן וללחוץ על &apos;אישור&apos; כדי לשחזר אותן; &apos;סגירה&apos; פותחת את היומן לקריאה בלבד.</translation>
    </message>
    <message>
        <source>%1, a copy of QY.INI that a sync tool kept, names another password than QY.INI. The entries are not sealed under it, so Quillary! keeps QY.INI&apos;s and leaves the copy as it is.</source>
        <translation>%1, עותק של QY.INI שתוכנת סנכרון שמרה, מציין סיסמה שונה מזו של QY.INI. הרשומות אינן מוצפנות בה, ולכן Quillary! שומר את הסיסמה של QY.INI ומשאיר את העותק כפי שהוא.</translation>
    </message>
    <message>
        <source>strong encryption</source>
        <extracomment>Fills %1 of &quot;The entries are sealed under %1 that QY.INI lost ...&quot;</extracomment>
        <translation>הצפנה חזקה</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>The entries are sealed under %1 that QY.INI lost when two machines changed it at once; %2 still holds it. Take it back from there? Its password is asked first.</source>
        <translation>הרשומות מוצפנות ב%1 ש-QY.INI איבד כששני מחשבים שינו אותו בו-זמנית; %2 עדיין מכיל אותה. לשחזר אותה משם? הסיסמה תתבקש קודם.</translation>
    </message>
    <message>
        <source>Please enter the password the diary&apos;s entries are sealed under (kept in %1) and press OK.</source>
        <translation>יש להזין את הסיסמה שבה מוצפנות רשומות היומן (שמורה ב-%1) וללחוץ על &apos;אישור&apos;.</translation>
    </message>
    <message>
        <source>QY.INI names the diary&apos;s password again, as %1 kept it.</source>
        <translation>QY.INI מציין שוב את סיסמת היומן, כפי ש-%1 שמר אותה.</translation>
    </message>
    <message>
        <source>%1 was not merged into QY.INI: %2</source>
        <translation>%1 לא מוזג לתוך QY.INI: %2</translation>
    </message>
    <message>
        <source>%1 is merged into QY.INI, but it stays in the diary folder: %2</source>
        <translation>%1 מוזג לתוך QY.INI, אך נשאר בתיקיית היומן: %2</translation>
    </message>
    <message>
        <source>QY.INI was changed on two machines at once. From the other machine&apos;s version (%1) came in: %2. Where both had a setting, QY.INI&apos;s stays. The copy is kept in %3.</source>
        <translation>QY.INI שונה בשני מחשבים בו-זמנית. מהגרסה של המחשב האחר (%1) נוספו: %2. היכן שלשניהם הייתה הגדרה, נשארת זו של QY.INI. העותק נשמר ב-%3.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1, because it cannot be read (%2)</source>
        <translation>לא ניתן לכתוב אל %1, כי לא ניתן לקרוא אותו (%2)</translation>
    </message>
</context>
<context>
    <name>KeySettings</name>
    <message>
        <source>The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed outside Quillary. The passphrase was not tried; put those values back in the [Security] section of QY.INI.</source>
        <translation>הגדרות המפתח ב-QY.INI (OpsLimit=%1, MemLimit=%2) שונות מאלה שבהן הוצפן היומן (OpsLimit=%3, MemLimit=%4, כפי ש-%5 שומר אותן): הן שונו מחוץ ל-Quillary. משפט הסיסמה לא נוסה; יש להחזיר את הערכים האלה למקטע [Security] ב-QY.INI.</translation>
    </message>
</context>
<context>
    <name>MachineFolders</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>לא ניתן להסיר את %1</translation>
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
    <name>OpeningPassword</name>
    <message>
        <source>Quillary! cannot open the diary: %1.</source>
        <translation>Quillary! אינו יכול לפתוח את היומן: %1.</translation>
    </message>
    <message>
        <source>Quillary! - Password Required</source>
        <translation>Quillary! - נדרשת סיסמה</translation>
    </message>
    <message>
        <source>Please enter your password and press OK</source>
        <translation>יש להזין את הסיסמה וללחוץ על &apos;אישור&apos;</translation>
    </message>
    <message>
        <source>Opening the diary...</source>
        <translation>פותח את היומן...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) were lowered since the diary was encrypted.</source>
        <translation>מצטערים, הסיסמה שגויה, או שהגדרות המפתח ב-QY.INI (OpsLimit, MemLimit) הונמכו מאז שהיומן הוצפן.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s: they are higher than Quillary! writes.</source>
        <translation>מצטערים, הסיסמה שגויה, או שהגדרות המפתח ב-QY.INI (OpsLimit, MemLimit) שונות מאלה של התוכנה: הן גבוהות ממה ש-Quillary! כותב.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password</source>
        <translation>מצטערים, הסיסמה שגויה</translation>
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
    <name>PassphraseStrength</name>
    <message>
        <source>Weak: a common word or pattern, among the first a guesser tries</source>
        <translation>חלש: מילה או תבנית נפוצה, מהראשונות שמנחש ינסה</translation>
    </message>
    <message>
        <source>Too short: at least 8 characters</source>
        <translation>קצר מדי: לפחות 8 תווים</translation>
    </message>
    <message>
        <source>Fair: several unrelated words make it much harder to guess</source>
        <translation>סביר: כמה מילים שאינן קשורות זו לזו יקשו מאוד על הניחוש</translation>
    </message>
    <message>
        <source>Good: long, and no common word</source>
        <translation>טוב: ארוך, וללא מילה נפוצה</translation>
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
        <translation>לא ניתן היה לכתוב את %1</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2</source>
        <translation>לא ניתן היה לשנות את השם של %1 ל-%2</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>לא ניתן היה להסיר את %1</translation>
    </message>
    <message>
        <source>QY.INI could not be written</source>
        <translation>לא ניתן היה לכתוב את QY.INI</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>לא ניתן היה להסיר את %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 פגום</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>%1, a version another machine sent during the change, could not be kept</source>
        <translation>לא ניתן היה לשמור את %1, גרסה שמחשב אחר שלח במהלך ההחלפה</translation>
    </message>
    <message>
        <source>%1 keeps changing; the change was stopped</source>
        <translation>%1 ממשיך להשתנות; ההחלפה הופסקה</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: the entry is missing  in the Entries folder</source>
        <translation>החלפת הסיסמה של %1 לא הושלמה: הרשומה חסרה בתיקייה Entries</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: %2 remain in the Entries folder</source>
        <translation>החלפת הסיסמה של %1 לא הושלמה: %2 נותרו בתיקייה Entries</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>מפתח היומן אינו זמין</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>לא ניתן היה לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Move it out of the Entries folder and try again</source>
        <translation>לא ניתן היה לקרוא את %1: %2. יש להוציא אותו מהתיקייה Entries ולנסות שוב</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 לא הוצפן מחדש: %2</translation>
    </message>
    <message>
        <source>The snapshots could not all be sealed under the new password: %1</source>
        <translation>לא ניתן היה להצפין את כל הגיבויים בסיסמה החדשה: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>Why a password change did not happen: &quot;The password was not changed, because %1.&quot;</extracomment>
        <translation>הפעולה נקטעה</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Set Up Password</source>
        <translation>הגדרת סיסמה</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>סיסמה ישנה</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(אין)</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>סיסמה חדשה</translation>
    </message>
    <message>
        <source>(maximum 8 chars - A-Z, 0-9 and spaces)</source>
        <translation>(עד 8 תווים: A-Z, 0-9 ורווחים)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אימות</translation>
    </message>
    <message>
        <source>Strong encryption</source>
        <translation>הצפנה חזקה</translation>
    </message>
    <message>
        <source>Older versions of Quillary cannot open a diary with strong encryption.</source>
        <translation>גרסאות ישנות של Quillary אינן יכולות לפתוח יומן עם הצפנה חזקה.</translation>
    </message>
    <message>
        <source>Without strong encryption the password only keeps casual readers out and lets older versions of Quillary open the diary; it does not stop anyone who tries to read it. For privacy, choose strong encryption.</source>
        <translation>ללא הצפנה חזקה, הסיסמה רק מרחיקה קוראים מזדמנים ומאפשרת לגרסאות ישנות של Quillary לפתוח את היומן; היא לא עוצרת מי שבאמת מנסה לקרוא אותו. לפרטיות, מומלץ לבחור בהצפנה חזקה.</translation>
    </message>
    <message>
        <source>Processing new password:</source>
        <translation>מעבד את הסיסמה החדשה:</translation>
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
        <source>Clear (no password)</source>
        <translation>ניקוי (ללא סיסמה)</translation>
    </message>
    <message>
        <source>(at least 8 characters of any kind)</source>
        <translation>(לפחות 8 תווים מכל סוג)</translation>
    </message>
    <message>
        <source>Valid password characters are A-Z, 0-9 and spaces</source>
        <translation>התווים המותרים בסיסמה הם A-Z, 0-9 ורווחים</translation>
    </message>
    <message>
        <source>Previous password is required</source>
        <translation>נדרשת הסיסמה הקודמת</translation>
    </message>
    <message>
        <source>Previous password is incorrect</source>
        <translation>הסיסמה הקודמת שגויה</translation>
    </message>
    <message>
        <source>Type the new password, or choose Clear to remove the password.</source>
        <translation>יש להקליד את הסיסמה החדשה, או לבחור &apos;ניקוי&apos; כדי להסיר את הסיסמה.</translation>
    </message>
    <message>
        <source>Move from strong encryption to the compatible password? The compatible cipher keeps casual readers out, but anyone who tries can break it in moments.</source>
        <translation>לעבור מהצפנה חזקה לסיסמה התואמת? ההצפנה התואמת מרחיקה קוראים מזדמנים, אך כל מי שמנסה יכול לפרוץ אותה תוך רגעים.</translation>
    </message>
    <message>
        <source>A passphrase for strong encryption has 8 to 1,024 characters.</source>
        <translation>משפט סיסמה להצפנה חזקה כולל 8 עד 1,024 תווים.</translation>
    </message>
    <message>
        <source>The passphrase and its confirmation differ.</source>
        <translation>משפט הסיסמה והאימות שלו אינם תואמים.</translation>
    </message>
    <message>
        <source>Strong encryption could not be set up, because %1. Nothing was changed.</source>
        <translation>לא ניתן היה להפעיל הצפנה חזקה, כי %1. דבר לא שונה.</translation>
    </message>
    <message>
        <source>Remove strong encryption? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>להסיר את ההצפנה החזקה? כל רשומה תישמר אז כטקסט גלוי שכל מי שיכול לפתוח את תיקיית היומן יוכל לקרוא.</translation>
    </message>
    <message>
        <source>Remove the password? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>להסיר את הסיסמה? כל רשומה תישמר אז כטקסט גלוי שכל מי שיכול לפתוח את תיקיית היומן יוכל לקרוא.</translation>
    </message>
    <message>
        <source>leaves them aside, as they are, and changes the password of every other entry.</source>
        <extracomment>Ends a message after &quot;Close&quot;: what the Close button then does</extracomment>
        <translation>משאירה אותם בצד, כפי שהם, ומחליפה את הסיסמה של כל שאר הרשומות.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n קובץ נשאר בצד כפי שהוא, בסיסמה הקודמת שבה נכתב: %1. בכל הפעלה הוא יוזכר שוב.</numerusform>
            <numerusform>%n קבצים נשארו בצד כפי שהם, בסיסמה הקודמת שבה נכתבו: %1. בכל הפעלה הם יוזכרו שוב.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n קובץ הגיע ממחשב אחר במהלך החלפת הסיסמה. דבר לא אבד: הוא נשמר כגרסה אחרת של היום שלו, ומוצע לצד הרשומות: %1</numerusform>
            <numerusform>%n קבצים הגיעו ממחשב אחר במהלך החלפת הסיסמה. דבר לא אבד: הם נשמרים כגרסאות אחרות של הימים שלהם, ומוצעים לצד הרשומות: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Strong encryption is on. Be sure to remember your passphrase: without it no one can open the diary, Quillary! included.</source>
        <translation>ההצפנה החזקה פעילה. חשוב לזכור את משפט הסיסמה: בלעדיו איש אינו יכול לפתוח את היומן, גם לא Quillary!.</translation>
    </message>
    <message>
        <source>Password cleared. No password now required.</source>
        <translation>הסיסמה נוקתה. מעתה אין צורך בסיסמה.</translation>
    </message>
    <message>
        <source>Be sure to write down your new password: %1</source>
        <translation>חשוב לרשום את הסיסמה החדשה: %1</translation>
    </message>
    <message>
        <source>The password was not changed, because %1. Every entry and QY.INI keep the previous password.</source>
        <translation>הסיסמה לא הוחלפה, כי %1. כל הרשומות ו-QY.INI שומרים על הסיסמה הקודמת.</translation>
    </message>
    <message>
        <source>The password change stopped, because %1, and could not be undone now. Quillary! closes; when it starts again it finishes or undoes the change, so that every entry has one password.</source>
        <translation>החלפת הסיסמה נעצרה, כי %1, ולא ניתן היה לבטל אותה כעת. Quillary! ייסגר; בהפעלה הבאה הוא ישלים את ההחלפה או יבטל אותה, כך שלכל הרשומות תהיה סיסמה אחת.</translation>
    </message>
</context>
<context>
    <name>PasswordWarning</name>
    <message>
        <source>Warning!</source>
        <translation>אזהרה!</translation>
    </message>
    <message>
        <source>There is a slight chance that things beyond our control could cause damage to your datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not enough disk space, etc).</source>
        <translation>קיים סיכוי קטן שגורמים שאינם בשליטתנו יפגעו בקובצי הנתונים במהלך הפעולה (למשל כונן קשיח פגום, נחשול מתח, הפסקת חשמל, מחסור במקום בדיסק וכו&apos;).</translation>
    </message>
    <message>
        <source>Please verify that you have made backups of the following files before continuing:</source>
        <translation>לפני שממשיכים, יש לוודא שקיים גיבוי של הקבצים הבאים:</translation>
    </message>
    <message>
        <source>-QY.INI (found in the diary&apos;s directory, %1)</source>
        <translation>-QY.INI (בתיקיית היומן, %1)</translation>
    </message>
    <message>
        <source>-All files with the .QYE extension, in the %1 subdirectory (these are your Quillary entries)</source>
        <translation>-כל הקבצים עם הסיומת .QYE בתיקיית המשנה %1 (אלה הרשומות שלך ב-Quillary)</translation>
    </message>
    <message>
        <source>Copying them to another directory, or to a USB stick or other removable media is recommended. Should datafile damage occur, you can then simply copy these files back into their original directories.</source>
        <translation>מומלץ להעתיק אותם לתיקייה אחרת, לדיסק און קי או למדיה נשלפת אחרת. אם קבצים ייפגעו, אפשר יהיה פשוט להעתיק אותם בחזרה לתיקיות המקוריות שלהם.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
    <name>Presence</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>לא ניתן לכתוב אל %1: %2</translation>
    </message>
    <message>
        <source>The diary is also open on %1 since %2: changes made on both at once are kept side by side.</source>
        <translation>היומן פתוח גם במחשב %1 מאז %2: שינויים שנעשים בשניהם בו-זמנית נשמרים זה לצד זה.</translation>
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
    <name>ProgramFolder</name>
    <message>
        <source>a file of that name is in the way</source>
        <translation>קיים כבר קובץ באותו שם</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>לא ניתן ליצור את התיקייה %1 (%2)</translation>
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
    <name>Recovery</name>
    <message>
        <source>No free name for another version of %1</source>
        <translation>אין שם פנוי לגרסה אחרת של %1</translation>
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
    <name>SafeFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>לא ניתן לכתוב אל %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>לא ניתן לכתוב אל %1: זהו קישור סימבולי, ו-Quillary! אינו כותב דרך קישורים ביומן</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>לא ניתן לכתוב אל %1: התיקייה %2 היא קישור סימבולי, ו-Quillary! אינו כותב דרך קישורים ביומן</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>לא ניתן לכתוב אל %1: זה אינו קובץ</translation>
    </message>
    <message>
        <source>Unable to write to %1: another version of it arrived meanwhile and could not be kept beside it; it is left as it is</source>
        <translation>לא ניתן לכתוב אל %1: בינתיים הגיעה גרסה אחרת שלו ולא ניתן היה לשמור אותה לצדו; הקובץ נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: another version of it arrived meanwhile and could not be kept; it is left as it is</source>
        <translation>לא ניתן למחוק את %1: בינתיים הגיעה גרסה אחרת שלו ולא ניתן היה לשמור אותה; הקובץ נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>לא ניתן לפתוח את %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file</source>
        <translation>לא ניתן לפתוח את %1: זה אינו קובץ</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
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
        <translation>סמל %1 של %2</translation>
    </message>
</context>
<context>
    <name>SyncIgnore</name>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>לא ניתן לכתוב אל %1: זה אינו קובץ</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB</source>
        <translation>לא ניתן לקרוא את %1: הוא גדול מ-1 MiB</translation>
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
        <translation>לא נמצאו ערכות סמלילים נוספות!<byte value="xd"/><byte value="xd"/>את ערכות הסמלילים הנוספות יש להוריד<byte value="xd"/>מאתר האינטרנט של Quillary.<byte value="xd"/><byte value="xd"/>לחצו על עזרה &gt; ביקור בדף איורי הבונוס</translation>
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
    <message>
        <source>The help topics have not been translated yet: they are shown in English.</source>
        <translation>נושאי העזרה עדיין לא תורגמו: הם מוצגים באנגלית.</translation>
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
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>לא ניתן לקרוא את הרשומה מ־%1</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>%1 (other version, saved on %2 at %3)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the date (14 Dec 2026) and the time (09:30) it was saved</extracomment>
        <translation>%1 (גרסה אחרת, נשמרה ב-%2 בשעה %3)</translation>
    </message>
    <message>
        <source>%1 (other version, saved on %2 on %3 at %4)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the other computer&apos;s name, the date and the time</extracomment>
        <translation>%1 (גרסה אחרת, נשמרה במחשב %2 ב-%3 בשעה %4)</translation>
    </message>
    <message>
        <source>A template needs a name.</source>
        <translation>לתבנית נדרש שם.</translation>
    </message>
    <message>
        <source>The name is longer than 80 characters.</source>
        <translation>השם ארוך מ-80 תווים.</translation>
    </message>
    <message>
        <source>A name cannot hold %1.</source>
        <translation>שם אינו יכול להכיל %1.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>תווי בקרה</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot or a space, or end with one.</source>
        <translation>שם אינו יכול להתחיל או להסתיים בנקודה או ברווח.</translation>
    </message>
    <message>
        <source>The template %1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>לא ניתן לפתוח את התבנית %1: %2. Quillary! משאיר את הקובץ כפי שהוא.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 לא נכתב: %2.</translation>
    </message>
    <message>
        <source>There is a template named %1 already.</source>
        <translation>כבר קיימת תבנית בשם %1.</translation>
    </message>
    <message>
        <source>%1 is written; %2 could not be removed: %3</source>
        <translation>%1 נכתב; לא ניתן היה להסיר את %2: %3</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>לא ניתן למחוק את %1: %2</translation>
    </message>
</context>
<context>
    <name>XBaseTable</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>לא ניתן לפתוח את %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its header is incomplete.</source>
        <translation>%1 פגום: הכותרת שלו חלקית.</translation>
    </message>
    <message>
        <source>%1 is not a dBase or FoxPro table.</source>
        <translation>%1 אינו טבלת dBase או FoxPro.</translation>
    </message>
    <message>
        <source>%1 is damaged: its header lengths are impossible.</source>
        <translation>%1 פגום: האורכים בכותרת שלו אינם אפשריים.</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds fewer records than its header says.</source>
        <translation>%1 פגום: יש בו פחות רשומות נתונים ממה שמצוין בכותרת שלו.</translation>
    </message>
    <message>
        <source>%1 is damaged: its field list has no end.</source>
        <translation>%1 פגום: לרשימת השדות שלו אין סוף.</translation>
    </message>
    <message>
        <source>%1 is damaged: its fields do not fit in a record.</source>
        <translation>%1 פגום: השדות שלו אינם נכנסים ברשומת נתונים.</translation>
    </message>
    <message>
        <source>%1 is damaged: its block size is zero.</source>
        <translation>%1 פגום: גודל הבלוק שלו הוא אפס.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>אין רשומת נתונים %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read at record %2.</source>
        <translation>לא ניתן לקרוא את %1 ברשומת הנתונים %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo reference is no number.</source>
        <translation>%1 פגום: הפניה לשדה תזכיר אינה מספר.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo lies beyond its end.</source>
        <translation>%1 פגום: שדה תזכיר נמצא מעבר לסופו.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>לא ניתן לקרוא את %1.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo is longer than the file.</source>
        <translation>%1 פגום: שדה תזכיר ארוך מהקובץ.</translation>
    </message>
</context>
</TS>
