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
