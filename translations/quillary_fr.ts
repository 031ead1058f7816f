<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>Impossible de renommer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a journal of this version</source>
        <translation>%1 n&apos;est pas un fichier de suivi de cette version</translation>
    </message>
    <message>
        <source>Unable to make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 n&apos;a pas été rechiffré : %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is gone or holds no Entries folder; nothing was changed</source>
        <translation>la sauvegarde %1 a disparu ou ne contient pas de dossier Entries ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the snapshot %1 holds no QY.INI; nothing was changed</source>
        <translation>la sauvegarde %1 ne contient pas de QY.INI ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the snapshot %1 holds %2 of the %3 files it was made with; nothing was changed</source>
        <translation>la sauvegarde %1 ne contient que %2 des %3 fichiers qu&apos;elle comptait à sa création ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the copy of %1 is not whole (%2 of %3 files); nothing was changed</source>
        <translation>la copie de %1 est incomplète (%2 fichiers sur %3) ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>before the password change</source>
        <translation>avant le changement de mot de passe</translation>
    </message>
    <message>
        <source>after the password change</source>
        <translation>après le changement de mot de passe</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>avant une restauration</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>QUILLRY.DBF has no DATE field or no ENTRY memo.</source>
        <translation>QUILLRY.DBF n&apos;a pas de champ DATE ou pas de mémo ENTRY.</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Traitement de l&apos;entrée du %1</translation>
    </message>
    <message>
        <source>Encrypting entry for %1</source>
        <translation>Chiffrement de l&apos;entrée du %1</translation>
    </message>
    <message>
        <source>The folder Entries could not be made.</source>
        <translation>Le dossier Entries n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Old file format detected. Would you like to<byte value="xd"/>convert to the new file format now? (Press No<byte value="xd"/>if you wish to make backups of your datafiles<byte value="xd"/>first)</source>
        <translation>Ancien format de fichier détecté. Voulez-vous convertir maintenant au nouveau format ? (Choisissez Non si vous souhaitez d&apos;abord sauvegarder vos fichiers de données.)</translation>
    </message>
    <message>
        <source>The old diary could not be converted: %1 Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.</source>
        <translation>L&apos;ancien journal n&apos;a pas pu être converti : %1 Rien n&apos;a été converti ; QUILLRY.DBF et QUILLRY.FPT sont inchangés.</translation>
    </message>
</context>
<context>
    <name>ConvertNotify</name>
    <message>
        <source>Converting to new Quillary! file format....</source>
        <translation>Conversion au nouveau format de fichier de Quillary!...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Input file does not exist.</source>
        <translation>Le fichier d&apos;entrée n&apos;existe pas.</translation>
    </message>
    <message>
        <source>InputFile and OutputFile must be different files.</source>
        <translation>Le fichier d&apos;entrée et le fichier de sortie doivent être différents.</translation>
    </message>
</context>
<context>
    <name>DiaryKey</name>
    <message>
        <source>the encryption library could not be set up</source>
        <translation>la bibliothèque de chiffrement n&apos;a pas pu être initialisée</translation>
    </message>
    <message>
        <source>the key could not be derived (not enough memory for %1 MB?)</source>
        <translation>la clé n&apos;a pas pu être dérivée (pas assez de mémoire pour %1 Mo ?)</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>la phrase secrète est incorrecte</translation>
    </message>
    <message>
        <source>the diary is strongly encrypted and its key is not at hand</source>
        <translation>le journal utilise le chiffrement fort et sa clé n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>it is sealed under another password (strong encryption) than the diary&apos;s</source>
        <translation>le fichier est chiffré avec un autre mot de passe (chiffrement fort) que celui du journal</translation>
    </message>
    <message>
        <source>it is sealed under another password, or it is no entry</source>
        <translation>le fichier est chiffré avec un autre mot de passe, ou ce n&apos;est pas une entrée</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s, or damaged</source>
        <translation>le fichier est chiffré avec un autre mot de passe que celui du journal, ou il est endommagé</translation>
    </message>
    <message>
        <source>it is sealed under another passphrase than the diary&apos;s (an earlier one), or it was damaged or altered, or it belongs to another date</source>
        <translation>le fichier est chiffré avec une autre phrase secrète que celle du journal (une ancienne), ou il a été endommagé ou modifié, ou il appartient à une autre date</translation>
    </message>
    <message>
        <source>it is not strongly encrypted like the rest of the diary</source>
        <translation>le fichier n&apos;utilise pas le chiffrement fort comme le reste du journal</translation>
    </message>
    <message>
        <source>QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! does not know</source>
        <translation>QY.INI demande un chiffrement (Cipher=%1) que cette version de Quillary! ne connaît pas</translation>
    </message>
    <message>
        <source>QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond what Quillary! writes (at most %3 and %4): the file was changed, and the diary&apos;s key is not derived with it</source>
        <translation>QY.INI demande une dérivation de clé (OpsLimit=%1, MemLimit=%2) bien au-delà de ce qu&apos;écrit Quillary! (au plus %3 et %4) : le fichier a été modifié, et la clé du journal n&apos;est pas dérivée avec ces valeurs</translation>
    </message>
    <message>
        <source>the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit or Check is missing or not valid), so the diary&apos;s key cannot be made</source>
        <translation>la section [Security] de QY.INI est endommagée (Salt, OpsLimit, MemLimit ou Check manque ou n&apos;est pas valide), la clé du journal ne peut donc pas être créée</translation>
    </message>
</context>
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n fichier est arrivé en clair dans le dossier Entries, écrit là où le journal n&apos;avait pas encore de mot de passe : %1. Il est maintenant chiffré avec le mot de passe du journal.</numerusform>
            <numerusform>%n fichiers sont arrivés en clair dans le dossier Entries, écrits là où le journal n&apos;avait pas encore de mot de passe : %1. Ils sont maintenant chiffrés avec le mot de passe du journal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n fichier du dossier Entries a été écrit avec un ancien mot de passe du journal, sur un ordinateur absent pendant le changement : %1. Saisissez cet ancien mot de passe et appuyez sur OK pour le faire passer sous le mot de passe actuel ; « Fermer » %2</numerusform>
            <numerusform>%n fichiers du dossier Entries ont été écrits avec un ancien mot de passe du journal, sur un ordinateur absent pendant le changement : %1. Saisissez cet ancien mot de passe et appuyez sur OK pour les faire passer sous le mot de passe actuel ; « Fermer » %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierKeys</name>
    <message>
        <source>%1 was not sealed under the diary&apos;s password: %2</source>
        <translation>%1 n&apos;a pas été chiffré avec le mot de passe du journal : %2</translation>
    </message>
</context>
<context>
    <name>EntryBatch</name>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 n&apos;a pas été écrit : %2.</translation>
    </message>
</context>
<context>
    <name>EntryFiles</name>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2. Quillary! laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 n&apos;a pas été écrit : %2.</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>EntryManifest</name>
    <message>
        <source>%1 was not written: the diary&apos;s key is not at hand.</source>
        <translation>%1 n&apos;a pas été écrit : la clé du journal n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>%1 (an older version put back)</source>
        <translation>%1 (une version plus ancienne remise en place)</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (entrée remplacée)</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (entrée supprimée)</translation>
    </message>
    <message>
        <source>the record of %1 (put back)</source>
        <translation>l&apos;enregistrement de %1 (remis en place)</translation>
    </message>
    <message>
        <source>the record of %1 (deleted)</source>
        <translation>l&apos;enregistrement de %1 (supprimé)</translation>
    </message>
    <message>
        <source>the record of %1 (altered)</source>
        <translation>l&apos;enregistrement de %1 (modifié)</translation>
    </message>
    <message>
        <source>%1 (a file no record knows, not under the diary&apos;s password)</source>
        <translation>%1 (un fichier qu&apos;aucun enregistrement ne connaît, non chiffré avec le mot de passe du journal)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>A list of changes found, and how many more were found</extracomment>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Changed outside Quillary!: %1. If you did not do this, compare with a backup.</source>
        <translation>Modifié hors de Quillary! : %1. Si ce n&apos;est pas vous, comparez avec une sauvegarde.</translation>
    </message>
    <message>
        <source>Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you did not do this, compare with a backup.</source>
        <extracomment>The date and time this computer last wrote in the diary, and a list of the changes found</extracomment>
        <translation>Modifié hors de Quillary! depuis sa dernière écriture ici le %1 à %2 : %3. Si ce n&apos;est pas vous, comparez avec une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>EntryVersions</name>
    <message>
        <source>saved on %1 at %2</source>
        <extracomment>Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>enregistrée le %1 à %2</translation>
    </message>
    <message>
        <source>saved on %1 on %2 at %3</source>
        <extracomment>The name of the other computer, the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>enregistrée sur %1 le %2 à %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2. Quillary! laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be set aside: no free name</source>
        <translation>%1 n&apos;a pas pu être mis de côté : aucun nom libre</translation>
    </message>
    <message>
        <source>%1 could not be set aside: %2</source>
        <translation>%1 n&apos;a pas pu être mis de côté : %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>ImportRecord</name>
    <message>
        <source>it was damaged or altered</source>
        <translation>le fichier a été endommagé ou modifié</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s</source>
        <translation>le fichier est chiffré avec un autre mot de passe que celui du journal</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>la clé du journal n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 n&apos;a pas été rechiffré : %2</translation>
    </message>
</context>
<context>
    <name>IniConflicts</name>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI n&apos;indique aucun chiffrement fort, mais les entrées du journal utilisent le chiffrement fort : ses réglages ont été supprimés ou modifiés hors de Quillary!</translation>
    </message>
    <message>
        <source>QY.INI names no password, but the diary&apos;s entries are enciphered under one: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI n&apos;indique aucun mot de passe, mais les entrées du journal sont chiffrées avec un mot de passe : ses réglages ont été supprimés ou modifiés hors de Quillary!</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>la sauvegarde du %1</translation>
    </message>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!. No copy of them was found, so the diary opens read-only.</source>
        <translation>QY.INI n&apos;indique aucun chiffrement fort, mais les entrées du journal utilisent le chiffrement fort : ses réglages ont été supprimés ou modifiés hors de Quillary!. Aucune copie n&apos;en a été trouvée, le journal s&apos;ouvre donc en lecture seule.</translation>
    </message>
    <message>
        <source>QY.INI lost the diary&apos;s strong encryption settings; %1 still holds them. Please enter the diary&apos;s passphrase and press OK to take them back; Close opens the diary read-only.</source>
        <translation>QY.INI a perdu les réglages de chiffrement fort du journal ; %1 les contient encore. Saisissez la phrase secrète du journal et appuyez sur OK pour les récupérer ; « Fermer » ouvre le journal en lecture seule.</translation>
    </message>
    <message>
        <source>%1, a copy of QY.INI that a sync tool kept, names another password than QY.INI. The entries are not sealed under it, so Quillary! keeps QY.INI&apos;s and leaves the copy as it is.</source>
        <translation>%1, une copie de QY.INI conservée par un outil de synchronisation, indique un autre mot de passe que QY.INI. Les entrées ne sont pas chiffrées avec celui-ci : Quillary! garde celui de QY.INI et laisse la copie telle quelle.</translation>
    </message>
    <message>
        <source>strong encryption</source>
        <extracomment>Fills %1 of &quot;The entries are sealed under %1 that QY.INI lost ...&quot;</extracomment>
        <translation>un chiffrement fort</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>un mot de passe</translation>
    </message>
    <message>
        <source>The entries are sealed under %1 that QY.INI lost when two machines changed it at once; %2 still holds it. Take it back from there? Its password is asked first.</source>
        <translation>Les entrées sont chiffrées avec %1 que QY.INI a perdu quand deux ordinateurs l&apos;ont modifié en même temps ; %2 le contient encore. Le récupérer de là ? Son mot de passe vous sera d&apos;abord demandé.</translation>
    </message>
    <message>
        <source>Please enter the password the diary&apos;s entries are sealed under (kept in %1) and press OK.</source>
        <translation>Saisissez le mot de passe avec lequel les entrées du journal sont chiffrées (conservé dans %1) et appuyez sur OK.</translation>
    </message>
    <message>
        <source>QY.INI names the diary&apos;s password again, as %1 kept it.</source>
        <translation>QY.INI indique de nouveau le mot de passe du journal, tel que %1 l&apos;a conservé.</translation>
    </message>
    <message>
        <source>%1 was not merged into QY.INI: %2</source>
        <translation>%1 n&apos;a pas été fusionné dans QY.INI : %2</translation>
    </message>
    <message>
        <source>%1 is merged into QY.INI, but it stays in the diary folder: %2</source>
        <translation>%1 a été fusionné dans QY.INI, mais reste dans le dossier du journal : %2</translation>
    </message>
    <message>
        <source>QY.INI was changed on two machines at once. From the other machine&apos;s version (%1) came in: %2. Where both had a setting, QY.INI&apos;s stays. The copy is kept in %3.</source>
        <translation>QY.INI a été modifié sur deux ordinateurs en même temps. De la version de l&apos;autre ordinateur (%1) ont été repris : %2. Là où les deux avaient un réglage, celui de QY.INI est conservé. La copie est gardée dans %3.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1, because it cannot be read (%2)</source>
        <translation>Impossible d&apos;écrire dans %1, car il ne peut pas être lu (%2)</translation>
    </message>
</context>
<context>
    <name>KeySettings</name>
    <message>
        <source>The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed outside Quillary. The passphrase was not tried; put those values back in the [Security] section of QY.INI.</source>
        <translation>Les réglages de clé de QY.INI (OpsLimit=%1, MemLimit=%2) diffèrent de ceux avec lesquels le journal a été chiffré (OpsLimit=%3, MemLimit=%4, tels que %5 les conserve) : ils ont été modifiés hors de Quillary. La phrase secrète n&apos;a pas été essayée ; remettez ces valeurs dans la section [Security] de QY.INI.</translation>
    </message>
</context>
<context>
    <name>MachineFolders</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de supprimer %1</translation>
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
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>OpeningPassword</name>
    <message>
        <source>Quillary! cannot open the diary: %1.</source>
        <translation>Quillary! ne peut pas ouvrir le journal : %1.</translation>
    </message>
    <message>
        <source>Quillary! - Password Required</source>
        <translation>Quillary! - Mot de passe requis</translation>
    </message>
    <message>
        <source>Please enter your password and press OK</source>
        <translation>Saisissez votre mot de passe et appuyez sur OK</translation>
    </message>
    <message>
        <source>Opening the diary...</source>
        <translation>Ouverture du journal...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) were lowered since the diary was encrypted.</source>
        <translation>Désolé, ce mot de passe est incorrect, ou les réglages de clé de QY.INI (OpsLimit, MemLimit) ont été abaissés depuis le chiffrement du journal.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s: they are higher than Quillary! writes.</source>
        <translation>Désolé, ce mot de passe est incorrect, ou les réglages de clé de QY.INI (OpsLimit, MemLimit) diffèrent de ceux du programme : ils sont plus élevés que ce qu&apos;écrit Quillary!.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password</source>
        <translation>Désolé, ce mot de passe est incorrect</translation>
    </message>
</context>
<context>
    <name>PassphraseStrength</name>
    <message>
        <source>Weak: a common word or pattern, among the first a guesser tries</source>
        <translation>Faible : un mot ou un motif courant, parmi les premiers qu&apos;essaie un pirate</translation>
    </message>
    <message>
        <source>Too short: at least 8 characters</source>
        <translation>Trop courte : au moins 8 caractères</translation>
    </message>
    <message>
        <source>Fair: several unrelated words make it much harder to guess</source>
        <translation>Moyenne : plusieurs mots sans rapport la rendent bien plus difficile à deviner</translation>
    </message>
    <message>
        <source>Good: long, and no common word</source>
        <translation>Bonne : longue, et sans mot courant</translation>
    </message>
</context>
<context>
    <name>PasswordChange</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2</source>
        <translation>%1 n&apos;a pas pu être renommé en %2</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>QY.INI could not be written</source>
        <translation>QY.INI n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 est endommagé</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1, a version another machine sent during the change, could not be kept</source>
        <translation>%1, une version envoyée par un autre ordinateur pendant le changement, n&apos;a pas pu être conservée</translation>
    </message>
    <message>
        <source>%1 keeps changing; the change was stopped</source>
        <translation>%1 ne cesse de changer ; le changement a été interrompu</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: the entry is missing  in the Entries folder</source>
        <translation>le changement de mot de passe de %1 n&apos;est pas terminé : l&apos;entrée manque dans le dossier Entries</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: %2 remain in the Entries folder</source>
        <translation>le changement de mot de passe de %1 n&apos;est pas terminé : %2 restent dans le dossier Entries</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>la clé du journal n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Move it out of the Entries folder and try again</source>
        <translation>%1 n&apos;a pas pu être lu : %2. Sortez-le du dossier Entries et réessayez</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 n&apos;a pas été rechiffré : %2</translation>
    </message>
    <message>
        <source>The snapshots could not all be sealed under the new password: %1</source>
        <translation>Les sauvegardes n&apos;ont pas toutes pu être chiffrées avec le nouveau mot de passe : %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>Why a password change did not happen: &quot;The password was not changed, because %1.&quot;</extracomment>
        <translation>l&apos;opération a été interrompue</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Set Up Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>(maximum 8 chars - A-Z, 0-9 and spaces)</source>
        <translation>(8 caractères au plus : A-Z, 0-9 et espaces)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Strong encryption</source>
        <translation>Chiffrement fort</translation>
    </message>
    <message>
        <source>Older versions of Quillary cannot open a diary with strong encryption.</source>
        <translation>Les anciennes versions de Quillary ne peuvent pas ouvrir un journal avec chiffrement fort.</translation>
    </message>
    <message>
        <source>Without strong encryption the password only keeps casual readers out and lets older versions of Quillary open the diary; it does not stop anyone who tries to read it. For privacy, choose strong encryption.</source>
        <translation>Sans chiffrement fort, le mot de passe n&apos;arrête que les lecteurs occasionnels et permet aux anciennes versions de Quillary d&apos;ouvrir le journal ; il n&apos;arrête pas quelqu&apos;un qui cherche vraiment à le lire. Pour protéger votre vie privée, choisissez le chiffrement fort.</translation>
    </message>
    <message>
        <source>Processing new password:</source>
        <translation>Traitement du nouveau mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear (no password)</source>
        <translation>Effacer (aucun mot de passe)</translation>
    </message>
    <message>
        <source>(at least 8 characters of any kind)</source>
        <translation>(au moins 8 caractères quelconques)</translation>
    </message>
    <message>
        <source>Valid password characters are A-Z, 0-9 and spaces</source>
        <translation>Les caractères autorisés dans le mot de passe sont A-Z, 0-9 et l&apos;espace</translation>
    </message>
    <message>
        <source>Previous password is required</source>
        <translation>L&apos;ancien mot de passe est requis</translation>
    </message>
    <message>
        <source>Previous password is incorrect</source>
        <translation>L&apos;ancien mot de passe est incorrect</translation>
    </message>
    <message>
        <source>Type the new password, or choose Clear to remove the password.</source>
        <translation>Saisissez le nouveau mot de passe, ou choisissez « Effacer » pour supprimer le mot de passe.</translation>
    </message>
    <message>
        <source>Move from strong encryption to the compatible password? The compatible cipher keeps casual readers out, but anyone who tries can break it in moments.</source>
        <translation>Passer du chiffrement fort au mot de passe compatible ? Le chiffrement compatible arrête les lecteurs occasionnels, mais quiconque essaie peut le casser en quelques instants.</translation>
    </message>
    <message>
        <source>A passphrase for strong encryption has 8 to 1,024 characters.</source>
        <translation>Une phrase secrète pour le chiffrement fort compte de 8 à 1 024 caractères.</translation>
    </message>
    <message>
        <source>The passphrase and its confirmation differ.</source>
        <translation>La phrase secrète et sa confirmation diffèrent.</translation>
    </message>
    <message>
        <source>Strong encryption could not be set up, because %1. Nothing was changed.</source>
        <translation>Le chiffrement fort n&apos;a pas pu être mis en place, car %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Remove strong encryption? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Retirer le chiffrement fort ? Chaque entrée sera alors enregistrée en clair, lisible par toute personne pouvant ouvrir le dossier du journal.</translation>
    </message>
    <message>
        <source>Remove the password? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>Supprimer le mot de passe ? Chaque entrée sera alors enregistrée en clair, lisible par toute personne pouvant ouvrir le dossier du journal.</translation>
    </message>
    <message>
        <source>leaves them aside, as they are, and changes the password of every other entry.</source>
        <extracomment>Ends a message after &quot;Close&quot;: what the Close button then does</extracomment>
        <translation>les laisse de côté, tels quels, et change le mot de passe de toutes les autres entrées.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n fichier a été laissé de côté tel quel, sous l&apos;ancien mot de passe avec lequel il a été écrit : %1. Chaque démarrage le signalera de nouveau.</numerusform>
            <numerusform>%n fichiers ont été laissés de côté tels quels, sous l&apos;ancien mot de passe avec lequel ils ont été écrits : %1. Chaque démarrage les signalera de nouveau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n fichier est arrivé d&apos;un autre ordinateur pendant le changement de mot de passe. Rien n&apos;est perdu : il est conservé comme autre version de son jour, proposée à côté des entrées : %1</numerusform>
            <numerusform>%n fichiers sont arrivés d&apos;un autre ordinateur pendant le changement de mot de passe. Rien n&apos;est perdu : ils sont conservés comme autres versions de leurs jours, proposées à côté des entrées : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Strong encryption is on. Be sure to remember your passphrase: without it no one can open the diary, Quillary! included.</source>
        <translation>Le chiffrement fort est activé. N&apos;oubliez surtout pas votre phrase secrète : sans elle, personne ne peut ouvrir le journal, pas même Quillary!.</translation>
    </message>
    <message>
        <source>Password cleared. No password now required.</source>
        <translation>Mot de passe effacé. Aucun mot de passe n&apos;est plus demandé.</translation>
    </message>
    <message>
        <source>Be sure to write down your new password: %1</source>
        <translation>Pensez à noter votre nouveau mot de passe : %1</translation>
    </message>
    <message>
        <source>The password was not changed, because %1. Every entry and QY.INI keep the previous password.</source>
        <translation>Le mot de passe n&apos;a pas été changé, car %1. Toutes les entrées et QY.INI gardent l&apos;ancien mot de passe.</translation>
    </message>
    <message>
        <source>The password change stopped, because %1, and could not be undone now. Quillary! closes; when it starts again it finishes or undoes the change, so that every entry has one password.</source>
        <translation>Le changement de mot de passe s&apos;est arrêté, car %1, et n&apos;a pas pu être annulé pour l&apos;instant. Quillary! se ferme ; au prochain démarrage, il terminera ou annulera le changement, afin que toutes les entrées aient un seul mot de passe.</translation>
    </message>
</context>
<context>
    <name>PasswordWarning</name>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>There is a slight chance that things beyond our control could cause damage to your datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not enough disk space, etc).</source>
        <translation>Il existe un léger risque que des événements hors de notre contrôle endommagent vos fichiers de données pendant cette opération (disque dur défectueux, surtension, coupure de courant, espace disque insuffisant, etc.).</translation>
    </message>
    <message>
        <source>Please verify that you have made backups of the following files before continuing:</source>
        <translation>Avant de continuer, vérifiez que vous avez sauvegardé les fichiers suivants :</translation>
    </message>
    <message>
        <source>-QY.INI (found in the diary&apos;s directory, %1)</source>
        <translation>-QY.INI (dans le dossier du journal, %1)</translation>
    </message>
    <message>
        <source>-All files with the .QYE extension, in the %1 subdirectory (these are your Quillary entries)</source>
        <translation>-Tous les fichiers portant l&apos;extension .QYE, dans le sous-dossier %1 (ce sont vos entrées Quillary)</translation>
    </message>
    <message>
        <source>Copying them to another directory, or to a USB stick or other removable media is recommended. Should datafile damage occur, you can then simply copy these files back into their original directories.</source>
        <translation>Il est conseillé de les copier dans un autre dossier, sur une clé USB ou un autre support amovible. En cas de dommage, il suffira de recopier ces fichiers dans leurs dossiers d&apos;origine.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>The diary is also open on %1 since %2: changes made on both at once are kept side by side.</source>
        <translation>Le journal est aussi ouvert sur %1 depuis %2 : les modifications faites en même temps sur les deux sont conservées côte à côte.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>le dossier %1 ne peut pas être créé (%2)</translation>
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
        <translation>Aucun nom libre pour une autre version de %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>Impossible d&apos;écrire dans %1 : c&apos;est un lien symbolique, et Quillary! n&apos;écrit pas à travers les liens dans le journal</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>Impossible d&apos;écrire dans %1 : le dossier %2 est un lien symbolique, et Quillary! n&apos;écrit pas à travers les liens dans le journal</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>Impossible d&apos;écrire dans %1 : ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Unable to write to %1: another version of it arrived meanwhile and could not be kept beside it; it is left as it is</source>
        <translation>Impossible d&apos;écrire dans %1 : une autre version est arrivée entre-temps et n&apos;a pas pu être conservée à côté ; le fichier reste tel quel</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: another version of it arrived meanwhile and could not be kept; it is left as it is</source>
        <translation>Impossible de supprimer %1 : une autre version est arrivée entre-temps et n&apos;a pas pu être conservée ; le fichier reste tel quel</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file</source>
        <translation>Impossible d&apos;ouvrir %1 : ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SyncIgnore</name>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>Impossible d&apos;écrire dans %1 : ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB</source>
        <translation>Impossible de lire %1 : il dépasse 1 Mio</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Language and Spelling</source>
        <translation>Langue et orthographe</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Dictionnaire orthographique</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Langue du programme&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;Dictionnaire orthographique&#xa0;:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>Ces réglages ne valent que pour cet ordinateur et prennent effet au prochain démarrage de Quillary.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>Selon la langue</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;Langue et orthographe...</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>%1 (other version, saved on %2 at %3)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the date (14 Dec 2026) and the time (09:30) it was saved</extracomment>
        <translation>%1 (autre version, enregistrée le %2 à %3)</translation>
    </message>
    <message>
        <source>%1 (other version, saved on %2 on %3 at %4)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the other computer&apos;s name, the date and the time</extracomment>
        <translation>%1 (autre version, enregistrée sur %2 le %3 à %4)</translation>
    </message>
    <message>
        <source>A template needs a name.</source>
        <translation>Un modèle doit avoir un nom.</translation>
    </message>
    <message>
        <source>The name is longer than 80 characters.</source>
        <translation>Le nom dépasse 80 caractères.</translation>
    </message>
    <message>
        <source>A name cannot hold %1.</source>
        <translation>Caractères interdits dans un nom : %1.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>caractères de contrôle</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot or a space, or end with one.</source>
        <translation>Un nom ne peut ni commencer ni se terminer par un point ou une espace.</translation>
    </message>
    <message>
        <source>The template %1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>Impossible d&apos;ouvrir le modèle %1 : %2. Quillary! laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>%1 n&apos;a pas été écrit : %2.</translation>
    </message>
    <message>
        <source>There is a template named %1 already.</source>
        <translation>Il existe déjà un modèle nommé %1.</translation>
    </message>
    <message>
        <source>%1 is written; %2 could not be removed: %3</source>
        <translation>%1 est écrit ; %2 n&apos;a pas pu être supprimé : %3</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>XBaseTable</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its header is incomplete.</source>
        <translation>%1 est endommagé : son en-tête est incomplet.</translation>
    </message>
    <message>
        <source>%1 is not a dBase or FoxPro table.</source>
        <translation>%1 n&apos;est pas une table dBase ou FoxPro.</translation>
    </message>
    <message>
        <source>%1 is damaged: its header lengths are impossible.</source>
        <translation>%1 est endommagé : les longueurs de son en-tête sont impossibles.</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds fewer records than its header says.</source>
        <translation>%1 est endommagé : il contient moins d&apos;enregistrements que n&apos;en annonce son en-tête.</translation>
    </message>
    <message>
        <source>%1 is damaged: its field list has no end.</source>
        <translation>%1 est endommagé : sa liste de champs n&apos;a pas de fin.</translation>
    </message>
    <message>
        <source>%1 is damaged: its fields do not fit in a record.</source>
        <translation>%1 est endommagé : ses champs ne tiennent pas dans un enregistrement.</translation>
    </message>
    <message>
        <source>%1 is damaged: its block size is zero.</source>
        <translation>%1 est endommagé : sa taille de bloc est nulle.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>Il n&apos;y a pas d&apos;enregistrement %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read at record %2.</source>
        <translation>Impossible de lire %1 à l&apos;enregistrement %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo reference is no number.</source>
        <translation>%1 est endommagé : une référence de mémo n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo lies beyond its end.</source>
        <translation>%1 est endommagé : un mémo se trouve au-delà de sa fin.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo is longer than the file.</source>
        <translation>%1 est endommagé : un mémo est plus long que le fichier.</translation>
    </message>
</context>
</TS>
