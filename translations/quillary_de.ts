<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a journal of this version</source>
        <translation>%1 ist kein Protokoll dieser Version</translation>
    </message>
    <message>
        <source>Unable to make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is gone or holds no Entries folder; nothing was changed</source>
        <translation>die Sicherung %1 fehlt oder enthält keinen Ordner Entries; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the snapshot %1 holds no QY.INI; nothing was changed</source>
        <translation>die Sicherung %1 enthält keine QY.INI; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the snapshot %1 holds %2 of the %3 files it was made with; nothing was changed</source>
        <translation>die Sicherung %1 enthält nur %2 der %3 Dateien, mit denen sie angelegt wurde; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the copy of %1 is not whole (%2 of %3 files); nothing was changed</source>
        <translation>die Kopie von %1 ist unvollständig (%2 von %3 Dateien); es wurde nichts geändert</translation>
    </message>
    <message>
        <source>before the password change</source>
        <translation>vor der Passwortänderung</translation>
    </message>
    <message>
        <source>after the password change</source>
        <translation>nach der Passwortänderung</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>vor einer Wiederherstellung</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>QUILLRY.DBF has no DATE field or no ENTRY memo.</source>
        <translation>QUILLRY.DBF hat kein Feld DATE oder kein Memo ENTRY.</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Eintrag vom %1 wird verarbeitet</translation>
    </message>
    <message>
        <source>Encrypting entry for %1</source>
        <translation>Eintrag vom %1 wird verschlüsselt</translation>
    </message>
    <message>
        <source>The folder Entries could not be made.</source>
        <translation>Der Ordner Entries konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Old file format detected. Would you like to<byte value="xd"/>convert to the new file format now? (Press No<byte value="xd"/>if you wish to make backups of your datafiles<byte value="xd"/>first)</source>
        <translation>Altes Dateiformat erkannt. Möchten Sie jetzt in das neue Dateiformat umwandeln? (Wählen Sie Nein, wenn Sie zuerst Sicherungen Ihrer Dateien anlegen möchten.)</translation>
    </message>
    <message>
        <source>The old diary could not be converted: %1 Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.</source>
        <translation>Das alte Tagebuch konnte nicht umgewandelt werden: %1 Es wurde nichts umgewandelt; QUILLRY.DBF und QUILLRY.FPT sind unverändert.</translation>
    </message>
</context>
<context>
    <name>ConvertNotify</name>
    <message>
        <source>Converting to new Quillary! file format....</source>
        <translation>Umwandlung in das neue Dateiformat von Quillary!...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Input file does not exist.</source>
        <translation>Die Eingabedatei existiert nicht.</translation>
    </message>
    <message>
        <source>InputFile and OutputFile must be different files.</source>
        <translation>Eingabe- und Ausgabedatei müssen verschiedene Dateien sein.</translation>
    </message>
</context>
<context>
    <name>DiaryKey</name>
    <message>
        <source>the encryption library could not be set up</source>
        <translation>die Verschlüsselungsbibliothek konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>the key could not be derived (not enough memory for %1 MB?)</source>
        <translation>der Schlüssel konnte nicht abgeleitet werden (nicht genug Speicher für %1 MB?)</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>die Passphrase ist falsch</translation>
    </message>
    <message>
        <source>the diary is strongly encrypted and its key is not at hand</source>
        <translation>das Tagebuch ist stark verschlüsselt, und sein Schlüssel liegt nicht vor</translation>
    </message>
    <message>
        <source>it is sealed under another password (strong encryption) than the diary&apos;s</source>
        <translation>die Datei ist mit einem anderen Passwort (starke Verschlüsselung) verschlüsselt als das Tagebuch</translation>
    </message>
    <message>
        <source>it is sealed under another password, or it is no entry</source>
        <translation>die Datei ist mit einem anderen Passwort verschlüsselt oder ist kein Eintrag</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s, or damaged</source>
        <translation>die Datei ist mit einem anderen Passwort als dem des Tagebuchs verschlüsselt oder beschädigt</translation>
    </message>
    <message>
        <source>it is sealed under another passphrase than the diary&apos;s (an earlier one), or it was damaged or altered, or it belongs to another date</source>
        <translation>die Datei ist mit einer anderen (früheren) Passphrase als der des Tagebuchs verschlüsselt, oder sie wurde beschädigt oder verändert, oder sie gehört zu einem anderen Datum</translation>
    </message>
    <message>
        <source>it is not strongly encrypted like the rest of the diary</source>
        <translation>die Datei ist nicht stark verschlüsselt wie der Rest des Tagebuchs</translation>
    </message>
    <message>
        <source>QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! does not know</source>
        <translation>QY.INI verlangt ein Verschlüsselungsverfahren (Cipher=%1), das diese Version von Quillary! nicht kennt</translation>
    </message>
    <message>
        <source>QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond what Quillary! writes (at most %3 and %4): the file was changed, and the diary&apos;s key is not derived with it</source>
        <translation>QY.INI verlangt eine Schlüsselableitung (OpsLimit=%1, MemLimit=%2) weit über dem, was Quillary! schreibt (höchstens %3 und %4): Die Datei wurde verändert, und der Schlüssel des Tagebuchs wird nicht damit abgeleitet</translation>
    </message>
    <message>
        <source>the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit or Check is missing or not valid), so the diary&apos;s key cannot be made</source>
        <translation>der Abschnitt [Security] von QY.INI ist beschädigt (Salt, OpsLimit, MemLimit oder Check fehlt oder ist ungültig), daher kann der Schlüssel des Tagebuchs nicht gebildet werden</translation>
    </message>
</context>
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n Datei kam unverschlüsselt in den Ordner Entries, geschrieben auf einem Computer, auf dem das Tagebuch noch kein Passwort hatte: %1. Sie ist jetzt mit dem Passwort des Tagebuchs verschlüsselt.</numerusform>
            <numerusform>%n Dateien kamen unverschlüsselt in den Ordner Entries, geschrieben auf einem Computer, auf dem das Tagebuch noch kein Passwort hatte: %1. Sie sind jetzt mit dem Passwort des Tagebuchs verschlüsselt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n Datei im Ordner Entries wurde unter einem früheren Passwort des Tagebuchs geschrieben, auf einem Computer, der während der Änderung nicht verbunden war: %1. Bitte geben Sie dieses frühere Passwort ein und klicken Sie auf OK, um sie unter das aktuelle Passwort zu bringen; „Schließen“ %2</numerusform>
            <numerusform>%n Dateien im Ordner Entries wurden unter einem früheren Passwort des Tagebuchs geschrieben, auf einem Computer, der während der Änderung nicht verbunden war: %1. Bitte geben Sie dieses frühere Passwort ein und klicken Sie auf OK, um sie unter das aktuelle Passwort zu bringen; „Schließen“ %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierKeys</name>
    <message>
        <source>%1 was not sealed under the diary&apos;s password: %2</source>
        <translation>%1 wurde nicht mit dem Passwort des Tagebuchs verschlüsselt: %2</translation>
    </message>
</context>
<context>
    <name>EntryBatch</name>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFiles</name>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>%1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>EntryManifest</name>
    <message>
        <source>%1 was not written: the diary&apos;s key is not at hand.</source>
        <translation>%1 wurde nicht geschrieben: Der Schlüssel des Tagebuchs liegt nicht vor.</translation>
    </message>
    <message>
        <source>%1 (an older version put back)</source>
        <translation>%1 (eine ältere Fassung zurückgelegt)</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (ersetzt)</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message>
        <source>the record of %1 (put back)</source>
        <translation>die Aufzeichnung von %1 (zurückgelegt)</translation>
    </message>
    <message>
        <source>the record of %1 (deleted)</source>
        <translation>die Aufzeichnung von %1 (gelöscht)</translation>
    </message>
    <message>
        <source>the record of %1 (altered)</source>
        <translation>die Aufzeichnung von %1 (verändert)</translation>
    </message>
    <message>
        <source>%1 (a file no record knows, not under the diary&apos;s password)</source>
        <translation>%1 (eine Datei, die keine Aufzeichnung kennt, nicht mit dem Passwort des Tagebuchs verschlüsselt)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>A list of changes found, and how many more were found</extracomment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Changed outside Quillary!: %1. If you did not do this, compare with a backup.</source>
        <translation>Außerhalb von Quillary! geändert: %1. Falls Sie das nicht waren, vergleichen Sie mit einer Sicherung.</translation>
    </message>
    <message>
        <source>Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you did not do this, compare with a backup.</source>
        <extracomment>The date and time this computer last wrote in the diary, and a list of the changes found</extracomment>
        <translation>Außerhalb von Quillary! geändert, seit es hier zuletzt am %1 um %2 geschrieben hat: %3. Falls Sie das nicht waren, vergleichen Sie mit einer Sicherung.</translation>
    </message>
</context>
<context>
    <name>EntryVersions</name>
    <message>
        <source>saved on %1 at %2</source>
        <extracomment>Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>gespeichert am %1 um %2</translation>
    </message>
    <message>
        <source>saved on %1 on %2 at %3</source>
        <extracomment>The name of the other computer, the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>gespeichert auf %1 am %2 um %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>%1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be set aside: no free name</source>
        <translation>%1 konnte nicht beiseitegelegt werden: kein freier Name</translation>
    </message>
    <message>
        <source>%1 could not be set aside: %2</source>
        <translation>%1 konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportRecord</name>
    <message>
        <source>it was damaged or altered</source>
        <translation>die Datei wurde beschädigt oder verändert</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s</source>
        <translation>die Datei ist mit einem anderen Passwort als dem des Tagebuchs verschlüsselt</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>der Schlüssel des Tagebuchs liegt nicht vor</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
</context>
<context>
    <name>IniConflicts</name>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI nennt keine starke Verschlüsselung, aber die Einträge des Tagebuchs sind stark verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert</translation>
    </message>
    <message>
        <source>QY.INI names no password, but the diary&apos;s entries are enciphered under one: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI nennt kein Passwort, aber die Einträge des Tagebuchs sind mit einem verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>die Sicherung vom %1</translation>
    </message>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!. No copy of them was found, so the diary opens read-only.</source>
        <translation>QY.INI nennt keine starke Verschlüsselung, aber die Einträge des Tagebuchs sind stark verschlüsselt: Die Einstellungen dazu wurden außerhalb von Quillary! entfernt oder geändert. Es wurde keine Kopie davon gefunden, daher wird das Tagebuch schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>QY.INI lost the diary&apos;s strong encryption settings; %1 still holds them. Please enter the diary&apos;s passphrase and press OK to take them back; Close opens the diary read-only.</source>
        <translation>QY.INI hat die Einstellungen der starken Verschlüsselung des Tagebuchs verloren; %1 enthält sie noch. Bitte geben Sie die Passphrase des Tagebuchs ein und klicken Sie auf OK, um sie zurückzuholen; „Schließen“ öffnet das Tagebuch schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1, a copy of QY.INI that a sync tool kept, names another password than QY.INI. The entries are not sealed under it, so Quillary! keeps QY.INI&apos;s and leaves the copy as it is.</source>
        <translation>%1, eine Kopie von QY.INI, die ein Sync-Programm aufbewahrt hat, nennt ein anderes Passwort als QY.INI. Die Einträge sind nicht damit verschlüsselt, daher behält Quillary! das Passwort von QY.INI und lässt die Kopie unverändert.</translation>
    </message>
    <message>
        <source>strong encryption</source>
        <extracomment>Fills %1 of &quot;The entries are sealed under %1 that QY.INI lost ...&quot;</extracomment>
        <translation>einer starken Verschlüsselung</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>einem Passwort</translation>
    </message>
    <message>
        <source>The entries are sealed under %1 that QY.INI lost when two machines changed it at once; %2 still holds it. Take it back from there? Its password is asked first.</source>
        <translation>Die Einträge sind mit %1 verschlüsselt; QY.INI hat diese Einstellung verloren, als zwei Computer die Datei gleichzeitig änderten, %2 enthält sie noch. Von dort zurückholen? Zuerst wird das Passwort abgefragt.</translation>
    </message>
    <message>
        <source>Please enter the password the diary&apos;s entries are sealed under (kept in %1) and press OK.</source>
        <translation>Bitte geben Sie das Passwort ein, mit dem die Einträge des Tagebuchs verschlüsselt sind (aufbewahrt in %1), und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>QY.INI names the diary&apos;s password again, as %1 kept it.</source>
        <translation>QY.INI nennt wieder das Passwort des Tagebuchs, wie %1 es aufbewahrt hat.</translation>
    </message>
    <message>
        <source>%1 was not merged into QY.INI: %2</source>
        <translation>%1 wurde nicht in QY.INI übernommen: %2</translation>
    </message>
    <message>
        <source>%1 is merged into QY.INI, but it stays in the diary folder: %2</source>
        <translation>%1 wurde in QY.INI übernommen, bleibt aber im Ordner des Tagebuchs: %2</translation>
    </message>
    <message>
        <source>QY.INI was changed on two machines at once. From the other machine&apos;s version (%1) came in: %2. Where both had a setting, QY.INI&apos;s stays. The copy is kept in %3.</source>
        <translation>QY.INI wurde auf zwei Computern gleichzeitig geändert. Aus der Fassung des anderen Computers (%1) wurde übernommen: %2. Wo beide eine Einstellung hatten, bleibt die von QY.INI. Die Kopie wird in %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1, because it cannot be read (%2)</source>
        <translation>In %1 kann nicht geschrieben werden, weil die Datei nicht gelesen werden kann (%2)</translation>
    </message>
</context>
<context>
    <name>KeySettings</name>
    <message>
        <source>The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed outside Quillary. The passphrase was not tried; put those values back in the [Security] section of QY.INI.</source>
        <translation>Die Schlüsseleinstellungen in QY.INI (OpsLimit=%1, MemLimit=%2) weichen von denen ab, mit denen das Tagebuch verschlüsselt wurde (OpsLimit=%3, MemLimit=%4, wie %5 sie aufbewahrt): Die Einstellungen wurden außerhalb von Quillary geändert. Die Passphrase wurde nicht geprüft; tragen Sie diese Werte wieder im Abschnitt [Security] von QY.INI ein.</translation>
    </message>
</context>
<context>
    <name>MachineFolders</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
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
    <name>OpeningPassword</name>
    <message>
        <source>Quillary! cannot open the diary: %1.</source>
        <translation>Quillary! kann das Tagebuch nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>Quillary! - Password Required</source>
        <translation>Quillary! - Passwort erforderlich</translation>
    </message>
    <message>
        <source>Please enter your password and press OK</source>
        <translation>Bitte geben Sie Ihr Passwort ein und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Opening the diary...</source>
        <translation>Tagebuch wird geöffnet...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) were lowered since the diary was encrypted.</source>
        <translation>Das Passwort ist leider falsch, oder die Schlüsseleinstellungen in QY.INI (OpsLimit, MemLimit) wurden gesenkt, seit das Tagebuch verschlüsselt wurde.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s: they are higher than Quillary! writes.</source>
        <translation>Das Passwort ist leider falsch, oder die Schlüsseleinstellungen in QY.INI (OpsLimit, MemLimit) weichen von denen des Programms ab: Die Werte sind höher, als Quillary! sie schreibt.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password</source>
        <translation>Das Passwort ist leider falsch</translation>
    </message>
</context>
<context>
    <name>PassphraseStrength</name>
    <message>
        <source>Weak: a common word or pattern, among the first a guesser tries</source>
        <translation>Schwach: ein gängiges Wort oder Muster, das beim Raten als Erstes probiert wird</translation>
    </message>
    <message>
        <source>Too short: at least 8 characters</source>
        <translation>Zu kurz: mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>Fair: several unrelated words make it much harder to guess</source>
        <translation>Mittel: mehrere zusammenhanglose Wörter machen das Erraten viel schwerer</translation>
    </message>
    <message>
        <source>Good: long, and no common word</source>
        <translation>Gut: lang und kein gängiges Wort</translation>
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
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>QY.INI could not be written</source>
        <translation>QY.INI konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, a version another machine sent during the change, could not be kept</source>
        <translation>%1, eine Fassung, die ein anderer Computer während der Änderung geschickt hat, konnte nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>%1 keeps changing; the change was stopped</source>
        <translation>%1 ändert sich fortwährend; die Änderung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: the entry is missing  in the Entries folder</source>
        <translation>die Passwortänderung von %1 ist nicht abgeschlossen: Der Eintrag fehlt im Ordner Entries</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: %2 remain in the Entries folder</source>
        <translation>die Passwortänderung von %1 ist nicht abgeschlossen: %2 liegen noch im Ordner Entries</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>der Schlüssel des Tagebuchs liegt nicht vor</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Move it out of the Entries folder and try again</source>
        <translation>%1 konnte nicht gelesen werden: %2. Verschieben Sie die Datei aus dem Ordner Entries und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 wurde nicht neu verschlüsselt: %2</translation>
    </message>
    <message>
        <source>The snapshots could not all be sealed under the new password: %1</source>
        <translation>Nicht alle Sicherungen konnten mit dem neuen Passwort verschlüsselt werden: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>Why a password change did not happen: &quot;The password was not changed, because %1.&quot;</extracomment>
        <translation>Vorgang unterbrochen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Set Up Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>(maximum 8 chars - A-Z, 0-9 and spaces)</source>
        <translation>(höchstens 8 Zeichen: A-Z, 0-9 und Leerzeichen)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Strong encryption</source>
        <translation>Starke Verschlüsselung</translation>
    </message>
    <message>
        <source>Older versions of Quillary cannot open a diary with strong encryption.</source>
        <translation>Ältere Versionen von Quillary können ein Tagebuch mit starker Verschlüsselung nicht öffnen.</translation>
    </message>
    <message>
        <source>Without strong encryption the password only keeps casual readers out and lets older versions of Quillary open the diary; it does not stop anyone who tries to read it. For privacy, choose strong encryption.</source>
        <translation>Ohne starke Verschlüsselung hält das Passwort nur neugierige Blicke ab und lässt ältere Versionen von Quillary das Tagebuch öffnen; wer es gezielt lesen will, wird nicht aufgehalten. Für echten Schutz wählen Sie die starke Verschlüsselung.</translation>
    </message>
    <message>
        <source>Processing new password:</source>
        <translation>Neues Passwort wird verarbeitet:</translation>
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
        <source>Clear (no password)</source>
        <translation>Entfernen (kein Passwort)</translation>
    </message>
    <message>
        <source>(at least 8 characters of any kind)</source>
        <translation>(mindestens 8 beliebige Zeichen)</translation>
    </message>
    <message>
        <source>Valid password characters are A-Z, 0-9 and spaces</source>
        <translation>Erlaubte Zeichen im Passwort sind A-Z, 0-9 und Leerzeichen</translation>
    </message>
    <message>
        <source>Previous password is required</source>
        <translation>Das bisherige Passwort ist erforderlich</translation>
    </message>
    <message>
        <source>Previous password is incorrect</source>
        <translation>Das bisherige Passwort ist falsch</translation>
    </message>
    <message>
        <source>Type the new password, or choose Clear to remove the password.</source>
        <translation>Geben Sie das neue Passwort ein, oder wählen Sie „Entfernen“, um das Passwort zu entfernen.</translation>
    </message>
    <message>
        <source>Move from strong encryption to the compatible password? The compatible cipher keeps casual readers out, but anyone who tries can break it in moments.</source>
        <translation>Von der starken Verschlüsselung zum kompatiblen Passwort wechseln? Das kompatible Verfahren hält neugierige Blicke ab, doch wer es darauf anlegt, knackt es in Augenblicken.</translation>
    </message>
    <message>
        <source>A passphrase for strong encryption has 8 to 1,024 characters.</source>
        <translation>Eine Passphrase für die starke Verschlüsselung hat 8 bis 1.024 Zeichen.</translation>
    </message>
    <message>
        <source>The passphrase and its confirmation differ.</source>
        <translation>Passphrase und Bestätigung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Strong encryption could not be set up, because %1. Nothing was changed.</source>
        <translation>Die starke Verschlüsselung konnte nicht eingerichtet werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Remove strong encryption? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Starke Verschlüsselung entfernen? Jeder Eintrag wird dann als Klartext gespeichert, den jeder lesen kann, der den Ordner des Tagebuchs öffnen kann.</translation>
    </message>
    <message>
        <source>Remove the password? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Passwort entfernen? Jeder Eintrag wird dann als Klartext gespeichert, den jeder lesen kann, der den Ordner des Tagebuchs öffnen kann.</translation>
    </message>
    <message>
        <source>leaves them aside, as they are, and changes the password of every other entry.</source>
        <extracomment>Ends a message after &quot;Close&quot;: what the Close button then does</extracomment>
        <translation>lässt sie unverändert beiseite und ändert das Passwort aller anderen Einträge.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n Datei wurde unverändert beiseitegelassen, unter dem früheren Passwort, mit dem sie geschrieben wurde: %1. Jeder Start nennt sie erneut.</numerusform>
            <numerusform>%n Dateien wurden unverändert beiseitegelassen, unter dem früheren Passwort, mit dem sie geschrieben wurden: %1. Jeder Start nennt sie erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n Datei kam während der Passwortänderung von einem anderen Computer. Nichts davon geht verloren: Die Datei wird als andere Fassung ihres Tages aufbewahrt und neben den Einträgen angeboten: %1</numerusform>
            <numerusform>%n Dateien kamen während der Passwortänderung von einem anderen Computer. Nichts davon geht verloren: Die Dateien werden als andere Fassungen ihrer Tage aufbewahrt und neben den Einträgen angeboten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Strong encryption is on. Be sure to remember your passphrase: without it no one can open the diary, Quillary! included.</source>
        <translation>Die starke Verschlüsselung ist aktiv. Merken Sie sich Ihre Passphrase gut: Ohne sie kann niemand das Tagebuch öffnen, auch Quillary! nicht.</translation>
    </message>
    <message>
        <source>Password cleared. No password now required.</source>
        <translation>Passwort entfernt. Es ist kein Passwort mehr nötig.</translation>
    </message>
    <message>
        <source>Be sure to write down your new password: %1</source>
        <translation>Notieren Sie sich unbedingt Ihr neues Passwort: %1</translation>
    </message>
    <message>
        <source>The password was not changed, because %1. Every entry and QY.INI keep the previous password.</source>
        <translation>Das Passwort wurde nicht geändert: %1. Alle Einträge und QY.INI behalten das bisherige Passwort.</translation>
    </message>
    <message>
        <source>The password change stopped, because %1, and could not be undone now. Quillary! closes; when it starts again it finishes or undoes the change, so that every entry has one password.</source>
        <translation>Die Passwortänderung wurde abgebrochen (%1) und konnte jetzt nicht rückgängig gemacht werden. Quillary! wird beendet; beim nächsten Start schließt es die Änderung ab oder macht sie rückgängig, sodass alle Einträge ein einziges Passwort haben.</translation>
    </message>
</context>
<context>
    <name>PasswordWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>There is a slight chance that things beyond our control could cause damage to your datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not enough disk space, etc).</source>
        <translation>Es besteht eine geringe Gefahr, dass Umstände außerhalb unserer Kontrolle Ihre Dateien während dieses Vorgangs beschädigen (z. B. defekte Festplatte, Überspannung, Stromausfall, zu wenig Speicherplatz usw.).</translation>
    </message>
    <message>
        <source>Please verify that you have made backups of the following files before continuing:</source>
        <translation>Bitte vergewissern Sie sich vor dem Fortfahren, dass Sie Sicherungen der folgenden Dateien angelegt haben:</translation>
    </message>
    <message>
        <source>-QY.INI (found in the diary&apos;s directory, %1)</source>
        <translation>-QY.INI (im Ordner des Tagebuchs, %1)</translation>
    </message>
    <message>
        <source>-All files with the .QYE extension, in the %1 subdirectory (these are your Quillary entries)</source>
        <translation>-Alle Dateien mit der Endung .QYE im Unterordner %1 (das sind Ihre Quillary-Einträge)</translation>
    </message>
    <message>
        <source>Copying them to another directory, or to a USB stick or other removable media is recommended. Should datafile damage occur, you can then simply copy these files back into their original directories.</source>
        <translation>Es empfiehlt sich, sie in einen anderen Ordner, auf einen USB-Stick oder ein anderes Wechselmedium zu kopieren. Sollten Dateien beschädigt werden, können Sie sie dann einfach an ihren ursprünglichen Ort zurückkopieren.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The diary is also open on %1 since %2: changes made on both at once are kept side by side.</source>
        <translation>Das Tagebuch ist seit %2 auch auf %1 geöffnet: Gleichzeitige Änderungen auf beiden werden nebeneinander aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>a file of that name is in the way</source>
        <translation>es gibt bereits eine Datei mit diesem Namen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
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
    <name>Recovery</name>
    <message>
        <source>No free name for another version of %1</source>
        <translation>Kein freier Name für eine andere Fassung von %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist ein symbolischer Link, und Quillary! schreibt im Tagebuch nicht durch Links hindurch</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>In %1 kann nicht geschrieben werden: Der Ordner %2 ist ein symbolischer Link, und Quillary! schreibt im Tagebuch nicht durch Links hindurch</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Unable to write to %1: another version of it arrived meanwhile and could not be kept beside it; it is left as it is</source>
        <translation>In %1 kann nicht geschrieben werden: Inzwischen ist eine andere Fassung davon eingetroffen, die nicht daneben aufbewahrt werden konnte; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: another version of it arrived meanwhile and could not be kept; it is left as it is</source>
        <translation>%1 kann nicht gelöscht werden: Inzwischen ist eine andere Fassung davon eingetroffen, die nicht aufbewahrt werden konnte; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>SyncIgnore</name>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer als 1 MiB</translation>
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
    <name>Templates</name>
    <message>
        <source>%1 (other version, saved on %2 at %3)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the date (14 Dec 2026) and the time (09:30) it was saved</extracomment>
        <translation>%1 (andere Fassung, gespeichert am %2 um %3)</translation>
    </message>
    <message>
        <source>%1 (other version, saved on %2 on %3 at %4)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the other computer&apos;s name, the date and the time</extracomment>
        <translation>%1 (andere Fassung, gespeichert auf %2 am %3 um %4)</translation>
    </message>
    <message>
        <source>A template needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name is longer than 80 characters.</source>
        <translation>Der Name ist länger als 80 Zeichen.</translation>
    </message>
    <message>
        <source>A name cannot hold %1.</source>
        <translation>Ein Name darf keine %1 enthalten.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot or a space, or end with one.</source>
        <translation>Ein Name darf nicht mit einem Punkt oder Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The template %1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>Die Vorlage %1 kann nicht geöffnet werden: %2. Quillary! lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>There is a template named %1 already.</source>
        <translation>Es gibt bereits eine Vorlage namens %1.</translation>
    </message>
    <message>
        <source>%1 is written; %2 could not be removed: %3</source>
        <translation>%1 ist geschrieben; %2 konnte nicht entfernt werden: %3</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>XBaseTable</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its header is incomplete.</source>
        <translation>%1 ist beschädigt: Der Dateikopf ist unvollständig.</translation>
    </message>
    <message>
        <source>%1 is not a dBase or FoxPro table.</source>
        <translation>%1 ist keine dBase- oder FoxPro-Tabelle.</translation>
    </message>
    <message>
        <source>%1 is damaged: its header lengths are impossible.</source>
        <translation>%1 ist beschädigt: Die Längen im Dateikopf sind unmöglich.</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds fewer records than its header says.</source>
        <translation>%1 ist beschädigt: Die Datei enthält weniger Datensätze, als der Dateikopf angibt.</translation>
    </message>
    <message>
        <source>%1 is damaged: its field list has no end.</source>
        <translation>%1 ist beschädigt: Die Feldliste hat kein Ende.</translation>
    </message>
    <message>
        <source>%1 is damaged: its fields do not fit in a record.</source>
        <translation>%1 ist beschädigt: Die Felder passen nicht in einen Datensatz.</translation>
    </message>
    <message>
        <source>%1 is damaged: its block size is zero.</source>
        <translation>%1 ist beschädigt: Die Blockgröße ist null.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>Es gibt keinen Datensatz %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read at record %2.</source>
        <translation>%1 kann bei Datensatz %2 nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo reference is no number.</source>
        <translation>%1 ist beschädigt: Ein Memo-Verweis ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo lies beyond its end.</source>
        <translation>%1 ist beschädigt: Ein Memo liegt hinter dem Dateiende.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo is longer than the file.</source>
        <translation>%1 ist beschädigt: Ein Memo ist länger als die Datei.</translation>
    </message>
</context>
</TS>
