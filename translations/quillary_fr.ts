<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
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
    <message>
        <source>&amp;Save</source>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>Pre&amp;mier</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Der&amp;nier</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>On this day: 1 entry from earlier years</source>
        <translation>Ce jour-là&#xa0;: 1 entrée des années précédentes</translation>
    </message>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <translation>
            <numerusform>Ce jour-là&#xa0;: %n entrée des années précédentes</numerusform>
            <numerusform>Ce jour-là&#xa0;: %n entrées des années précédentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Entry for %1</source>
        <extracomment>The page&apos;s name for a screen reader; %1 is the date as the heading shows it.</extracomment>
        <translation>Entrée du %1</translation>
    </message>
    <message>
        <source>No entry yet</source>
        <translation>Pas encore d&apos;entrée</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>The entry for %1 was not saved. %2</source>
        <translation>L&apos;entrée du %1 n&apos;a pas été enregistrée. %2</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere while you were writing. Your version is saved in %2; the other version is kept in %3.</source>
        <translation>L&apos;entrée du %1 a été modifiée ailleurs pendant que vous écriviez. Votre version est enregistrée dans %2&#xa0;; l&apos;autre version est conservée dans %3.</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere before it was deleted. It is deleted as you asked; the other version is kept in %2.</source>
        <translation>L&apos;entrée du %1 a été modifiée ailleurs avant d&apos;être supprimée. Elle est supprimée comme vous l&apos;avez demandé&#xa0;; l&apos;autre version est conservée dans %2.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Supprimer cette entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Supprimer l&apos;entrée affichée</translation>
    </message>
    <message>
        <source>Insert Page Break</source>
        <translation>Insérer un saut de page</translation>
    </message>
    <message>
        <source>Paragraph properties</source>
        <translation>Propriétés du paragraphe</translation>
    </message>
    <message>
        <source>Print diary entries</source>
        <translation>Imprimer des entrées du journal</translation>
    </message>
    <message>
        <source>Paste an image into the text</source>
        <translation>Insérer une image dans le texte</translation>
    </message>
    <message>
        <source>Paste a symbol into the text</source>
        <translation>Insérer un symbole dans le texte</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Afficher les icônes</translation>
    </message>
    <message>
        <source>Show/hide the icon palette</source>
        <translation>Afficher ou masquer la palette d&apos;icônes</translation>
    </message>
    <message>
        <source>Toggle word wrap off</source>
        <translation>Désactiver le retour à la ligne</translation>
    </message>
    <message>
        <source>Toggle word wrap on</source>
        <translation>Activer le retour à la ligne</translation>
    </message>
    <message>
        <source>%1 is not a file (it is a folder, a link to nothing or a device). Quillary! leaves it alone and shows no entry for this date.</source>
        <translation>%1 n&apos;est pas un fichier (c&apos;est un dossier, un lien vers rien ou un périphérique). Quillary! n&apos;y touche pas et n&apos;affiche aucune entrée pour cette date.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 If it was written on another machine under an earlier password, or as plain text before the diary had one, the next start of Quillary! brings it in.</source>
        <extracomment>Shown on the page of an entry that cannot be read; %1 says why.</extracomment>
        <translation>%1 Si elle a été écrite sur un autre ordinateur sous un ancien mot de passe, ou en texte brut avant que le journal n&apos;en ait un, le prochain démarrage de Quillary! l&apos;intégrera.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; %1 is written once the new password is given.</source>
        <translation>Le mot de passe du journal a été changé sur un autre ordinateur&#xa0;; %1 sera écrit une fois le nouveau mot de passe saisi.</translation>
    </message>
    <message>
        <source>Saved, but the record of entries was not: %1</source>
        <translation>Enregistré, mais pas le registre des entrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>This entry was removed on another machine; your writing is saved again.</source>
        <translation>Cette entrée a été supprimée sur un autre ordinateur&#xa0;; votre texte est de nouveau enregistré.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Traitement de l&apos;entrée du %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</source>
        <translation>
            <numerusform>%n fichier enregistré au format Rich Text (RTF)
dans le dossier&#xa0;: %1</numerusform>
            <numerusform>%n fichiers enregistrés au format Rich Text (RTF)
dans le dossier&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n entries as %1
in the file: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the file.</extracomment>
        <translation>
            <numerusform>%n entrée enregistrée en tant que %1
dans le fichier&#xa0;: %2</numerusform>
            <numerusform>%n entrées enregistrées en tant que %1
dans le fichier&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as %1
to directory: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the folder.</extracomment>
        <translation>
            <numerusform>%n fichier enregistré en tant que %1
dans le dossier&#xa0;: %2</numerusform>
            <numerusform>%n fichiers enregistrés en tant que %1
dans le dossier&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written:
%1</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être écrit&#xa0;:
%1</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être écrits&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; nothing can be imported until the new password is given.</source>
        <translation>Le mot de passe du journal a été changé sur un autre ordinateur&#xa0;; rien ne peut être importé avant que le nouveau mot de passe soit saisi.</translation>
    </message>
    <message>
        <source>Nothing was imported: the diary as it is now could not be kept in a snapshot first. %1</source>
        <translation>Rien n&apos;a été importé&#xa0;: le journal dans son état actuel n&apos;a pas pu être conservé d&apos;abord dans une sauvegarde. %1</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Importer un journal</translation>
    </message>
    <message>
        <source>Importing the entry for %1</source>
        <translation>Importation de l&apos;entrée du %1</translation>
    </message>
    <message>
        <source>1 date was imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
        <translation>1 date a été importée depuis %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <translation>
            <numerusform>%n date a été importée depuis %1.</numerusform>
            <numerusform>%n dates ont été importées depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped; importing again brings in the rest.</source>
        <translation>L&apos;importation a été arrêtée&#xa0;; une nouvelle importation apportera le reste.</translation>
    </message>
    <message>
        <source>File &gt; Restore from Backup undoes it (the snapshot &quot;%1&quot;).</source>
        <extracomment>%1 is the name of the snapshot made before the import, as the Restore from Backup window lists it.</extracomment>
        <translation>Fichier &gt; Restaurer une sauvegarde l&apos;annule (la sauvegarde «&#xa0;%1&#xa0;»).</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s) went wrong:
%1</source>
        <translation>
            <numerusform>%n problème est survenu&#xa0;:
%1</numerusform>
            <numerusform>%n problèmes sont survenus&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Select or Change Password</source>
        <translation>Définir ou changer le mot de passe</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print to PDF...</source>
        <translation>Imprimer en PDF...</translation>
    </message>
    <message>
        <source>Export (RTF, Text, Markdown, HTML, jrnl)...</source>
        <translation>Exporter (RTF, texte, Markdown, HTML, jrnl)...</translation>
    </message>
    <message>
        <source>&amp;Import Diary...</source>
        <translation>&amp;Importer un journal...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Édi&amp;tion</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Vérifier l&apos;orthographe pendant la saisie</translation>
    </message>
    <message>
        <source>Insert Today&apos;s &amp;Date </source>
        <translation>Insérer la &amp;date du jour</translation>
    </message>
    <message>
        <source>Insert Current Time</source>
        <translation>Insérer l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Insert Table...</source>
        <translation>Insérer un tableau...</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message>
        <source>&amp;Wrap Text to fit Screen</source>
        <translation>Retour à la ligne &amp;automatique</translation>
    </message>
    <message>
        <source>Change Default Font</source>
        <translation>Changer la police par défaut</translation>
    </message>
    <message>
        <source>Te&amp;mplates</source>
        <translation>&amp;Modèles</translation>
    </message>
    <message>
        <source>Form&amp;at</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>G&amp;ras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centrer</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justifier</translation>
    </message>
    <message>
        <source>Bulle&amp;ts</source>
        <translation>&amp;Puces</translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation>Nu&amp;mérotation</translation>
    </message>
    <message>
        <source>&amp;Paragraph Properties...</source>
        <translation>Pr&amp;opriétés du paragraphe...</translation>
    </message>
    <message>
        <source>Inser&amp;t</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Symbole...</translation>
    </message>
    <message>
        <source>Show or Hide the &amp;Icon Tool</source>
        <translation>Afficher ou masquer la palette d&apos;i&amp;cônes</translation>
    </message>
    <message>
        <source>Page &amp;Break</source>
        <translation>Saut de &amp;page</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find in Current Entry</source>
        <translation>&amp;Rechercher dans cette entrée</translation>
    </message>
    <message>
        <source>&amp;Replace in Current Entry</source>
        <translation>Re&amp;mplacer dans cette entrée</translation>
    </message>
    <message>
        <source>Find Any Entry Containing...</source>
        <translation>Rechercher une entrée contenant...</translation>
    </message>
    <message>
        <source>Find Next Entry Containing...</source>
        <translation>Rechercher l&apos;entrée suivante contenant...</translation>
    </message>
    <message>
        <source>Find All Entries Containing...</source>
        <translation>Rechercher toutes les entrées contenant...</translation>
    </message>
    <message>
        <source>&amp;On This Day...</source>
        <translation>&amp;Ce jour-là...</translation>
    </message>
    <message>
        <source>Diary &amp;Statistics...</source>
        <translation>&amp;Statistiques du journal...</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>É&amp;tiquettes...</translation>
    </message>
    <message>
        <source>Days with Two Versions...</source>
        <translation>Jours à deux versions...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>Informations de configuration</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Visiter notre site web</translation>
    </message>
    <message>
        <source>Visit the Bonus Artwork Web Page</source>
        <translation>Visiter la page des illustrations bonus</translation>
    </message>
    <message>
        <source>Changing the password</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>No printers installed</source>
        <translation>Aucune imprimante installée</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Saved as %1, each entry on pages of its own</source>
        <translation>Enregistré sous %1, chaque entrée sur ses propres pages</translation>
    </message>
    <message>
        <source>No printers installed. Print to PDF instead?</source>
        <translation>Aucune imprimante installée. Imprimer en PDF à la place&#xa0;?</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing not saved on this machine is sealed under the diary&apos;s previous password. Please enter that password and press OK to bring it back; Close leaves it for another time.</source>
        <translation>Le texte non enregistré sur cet ordinateur est scellé sous l&apos;ancien mot de passe du journal. Saisissez ce mot de passe et appuyez sur OK pour le récupérer&#xa0;; Fermer le laisse pour une autre fois.</translation>
    </message>
    <message>
        <source>An earlier version of this entry was put back in place of the newest at %1; the newest may be in a snapshot (File &gt; Restore from Backup).</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Une version antérieure de cette entrée a remplacé la plus récente à %1&#xa0;; la plus récente se trouve peut-être dans une sauvegarde (Fichier &gt; Restaurer une sauvegarde).</translation>
    </message>
    <message>
        <source>This day was settled otherwise on another machine at %1: its choice is the entry now, and the version kept here is set aside, listed on the bar.</source>
        <translation>Ce jour a été tranché autrement sur un autre ordinateur à %1&#xa0;: son choix est désormais l&apos;entrée, et la version gardée ici est mise de côté, listée dans la barre.</translation>
    </message>
    <message>
        <source>This entry was changed on another machine at %1.</source>
        <translation>Cette entrée a été modifiée sur un autre ordinateur à %1.</translation>
    </message>
    <message>
        <source>This entry was removed on another machine.</source>
        <translation>Cette entrée a été supprimée sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Another program changed %1 since it was opened, and that version could not be kept: %2</source>
        <translation>Un autre programme a modifié %1 depuis son ouverture, et cette version n&apos;a pas pu être conservée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Restoring a snapshot</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>The diary had no password when this snapshot was made. Restoring it takes today&apos;s password off: from now on the diary opens without one, as it did on %1. Restore it?</source>
        <translation>Le journal n&apos;avait pas de mot de passe quand cette sauvegarde a été faite. La restaurer retire le mot de passe actuel&#xa0;: désormais le journal s&apos;ouvre sans mot de passe, comme le %1. La restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>The diary had another password when this snapshot was made. Restoring it brings that password back as well: from now on the diary opens with the password it had on %1, not with today&apos;s. Restore it?</source>
        <translation>Le journal avait un autre mot de passe quand cette sauvegarde a été faite. La restaurer rétablit aussi ce mot de passe&#xa0;: désormais le journal s&apos;ouvre avec le mot de passe qu&apos;il avait le %1, et non avec celui d&apos;aujourd&apos;hui. La restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>The snapshot of %1 cannot be restored: %2.</source>
        <translation>La sauvegarde du %1 ne peut pas être restaurée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Please enter the passphrase the diary had on %1 and press OK; Close restores nothing.</source>
        <translation>Saisissez la phrase secrète qu&apos;avait le journal le %1 et appuyez sur OK&#xa0;; Fermer ne restaure rien.</translation>
    </message>
    <message>
        <source>Restore the diary as it was on %1? Every entry is replaced by the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <translation>Restaurer le journal tel qu&apos;il était le %1&#xa0;? Chaque entrée est remplacée par celle de la sauvegarde&#xa0;; le journal tel qu&apos;il est maintenant est d&apos;abord conservé dans une nouvelle sauvegarde.</translation>
    </message>
    <message>
        <source>Nothing was restored: the diary as it is now could not be kept first. %1</source>
        <translation>Rien n&apos;a été restauré&#xa0;: le journal dans son état actuel n&apos;a pas pu être conservé d&apos;abord. %1</translation>
    </message>
    <message>
        <source>The snapshot of %1 was not restored: %2</source>
        <translation>La sauvegarde du %1 n&apos;a pas été restaurée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The diary is as it was on %1. Snapshots are off, so the entries as they were are kept in %2.</source>
        <translation>Le journal est tel qu&apos;il était le %1. Les sauvegardes sont désactivées&#xa0;; les entrées telles qu&apos;elles étaient sont donc conservées dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the files&apos; names.</extracomment>
        <translation>
            <numerusform>Le journal est tel qu&apos;il était le %1. %n fichier est arrivé d&apos;un autre ordinateur pendant la restauration et est conservé comme autre version&#xa0;: %2</numerusform>
            <numerusform>Le journal est tel qu&apos;il était le %1. %n fichiers sont arrivés d&apos;un autre ordinateur pendant la restauration et sont conservés comme autres versions&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is as it was on %1.</source>
        <translation>Le journal est tel qu&apos;il était le %1.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>These entries could not be read and were not searched: %1. %2</source>
        <extracomment>%1 lists the dates, %2 says why the first could not be read.</extracomment>
        <translation>Ces entrées n&apos;ont pas pu être lues et n&apos;ont pas été parcourues&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Found in the other version of this day: Compare on the bar shows it.</source>
        <translation>Trouvé dans l&apos;autre version de ce jour&#xa0;: «&#xa0;Comparer&#xa0;» dans la barre l&apos;affiche.</translation>
    </message>
    <message>
        <source>Terminating Quillary!</source>
        <translation>Fermeture de Quillary!</translation>
    </message>
    <message>
        <source>Quillary recovered writing for %1 that was not saved. Save keeps it; Cancel returns to the entry as it was stored.</source>
        <translation>Quillary a récupéré du texte non enregistré du %1. Enregistrer le conserve&#xa0;; Annuler revient à l&apos;entrée telle qu&apos;elle était enregistrée.</translation>
    </message>
    <message>
        <source>Writing not saved was recovered for %1 as well: it is shown when you open that date.</source>
        <translation>Du texte non enregistré a aussi été récupéré pour %1&#xa0;: il s&apos;affiche quand vous ouvrez cette date.</translation>
    </message>
    <message>
        <source>Quillary Bonus Art Web Page</source>
        <translation>Illustrations bonus de Quillary</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The diary is open on %1 as well. %2 changes every entry at once: close Quillary! on %1 first and wait until the sync tool has carried every change across, then try again.</source>
        <extracomment>%1 is the other machine&apos;s name, %2 the command (&quot;Changing the password&quot;).</extracomment>
        <translation>Le journal est aussi ouvert sur %1. %2 modifie toutes les entrées à la fois&#xa0;: fermez d&apos;abord Quillary! sur %1 et attendez que l&apos;outil de synchronisation ait transmis toutes les modifications, puis réessayez.</translation>
    </message>
    <message>
        <source>QY.INI no longer names the strong encryption the entries are under: it was changed outside Quillary!. Write the settings back from this window&apos;s key? No keeps the diary read-only.</source>
        <translation>QY.INI ne mentionne plus le chiffrement fort des entrées&#xa0;: il a été modifié en dehors de Quillary!. Réécrire les réglages à partir de la clé de cette fenêtre&#xa0;? Non laisse le journal en lecture seule.</translation>
    </message>
    <message>
        <source>The diary&apos;s strong encryption settings are back in QY.INI.</source>
        <translation>Les réglages de chiffrement fort du journal sont de retour dans QY.INI.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>Le journal est ouvert en lecture seule&#xa0;: QY.INI a perdu ses réglages de chiffrement fort.</translation>
    </message>
    <message>
        <source>QY.INI was changed on another machine and its password section cannot be used: %1. Quillary! ends without writing anything.</source>
        <translation>QY.INI a été modifié sur un autre ordinateur et sa section de mot de passe est inutilisable&#xa0;: %1. Quillary! se ferme sans rien écrire.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was removed on another machine: its entries are kept without a password from now on. Go on without a password? No ends Quillary! without writing anything.</source>
        <translation>Le mot de passe du journal a été supprimé sur un autre ordinateur&#xa0;: ses entrées sont désormais conservées sans mot de passe. Continuer sans mot de passe&#xa0;? Non quitte Quillary! sans rien écrire.</translation>
    </message>
    <message>
        <source>The diary&apos;s passphrase was changed on another machine. Please enter the new passphrase and press OK; Close ends Quillary! without writing anything.</source>
        <translation>La phrase secrète du journal a été changée sur un autre ordinateur. Saisissez la nouvelle phrase secrète et appuyez sur OK&#xa0;; Fermer quitte Quillary! sans rien écrire.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine. Please enter the new password and press OK; Close ends Quillary! without writing anything.</source>
        <translation>Le mot de passe du journal a été changé sur un autre ordinateur. Saisissez le nouveau mot de passe et appuyez sur OK&#xa0;; Fermer quitte Quillary! sans rien écrire.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; this window uses the new one.</source>
        <translation>Le mot de passe du journal a été changé sur un autre ordinateur&#xa0;; cette fenêtre utilise le nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</source>
        <translation>
            <numerusform>Le mot de passe du journal a été changé sur un autre ordinateur&#xa0;; cette fenêtre utilise le nouveau, et %n fichier écrit ici entre-temps est scellé avec lui.</numerusform>
            <numerusform>Le mot de passe du journal a été changé sur un autre ordinateur&#xa0;; cette fenêtre utilise le nouveau, et %n fichiers écrits ici entre-temps sont scellés avec lui.</numerusform>
        </translation>
    </message>
    <message>
        <source>leaves them as they are; each start names them again.</source>
        <extracomment>Ends the question for an earlier password at start, after &quot;Close&quot;: what the Close button does.</extracomment>
        <translation>les laisse tels quels&#xa0;; chaque démarrage les signale à nouveau.</translation>
    </message>
    <message>
        <source>The diary is open read-only: %1</source>
        <translation>Le journal est ouvert en lecture seule&#xa0;: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <extracomment>A template&apos;s item in Edit &gt; Templates; %1 is its name.</extracomment>
        <translation>Insérer %1</translation>
    </message>
    <message>
        <source>No templates yet</source>
        <translation>Aucun modèle pour l&apos;instant</translation>
    </message>
    <message>
        <source>&amp;Save Page as Template...</source>
        <translation>&amp;Enregistrer la page comme modèle...</translation>
    </message>
    <message>
        <source>&amp;Manage Templates...</source>
        <translation>&amp;Gérer les modèles...</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <translation>Impossible de lire le modèle %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save Page as Template</source>
        <translation>Enregistrer la page comme modèle</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nom du modèle&#xa0;:</translation>
    </message>
    <message>
        <source>There is a template named %1. Replace it?</source>
        <translation>Un modèle nommé %1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Masquer les icônes</translation>
    </message>
    <message>
        <source>Icon inserted: %1</source>
        <translation>Icône insérée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Symbol inserted: %1</source>
        <translation>Symbole inséré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Other versions of this day</source>
        <translation>Autres versions de ce jour</translation>
    </message>
    <message>
        <source>Other version</source>
        <translation>Autre version</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Garder celle-ci</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Garder &amp;l&apos;autre</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>Garder les deu&amp;x</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Removes the version set aside from every machine&apos;s list</source>
        <translation>Retire la version mise de côté de la liste de chaque ordinateur</translation>
    </message>
    <message>
        <source>This day has a version set aside, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Ce jour a une version mise de côté, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n versions set aside.</source>
        <translation>
            <numerusform>Ce jour a %n version mise de côté.</numerusform>
            <numerusform>Ce jour a %n versions mises de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>This day has another version, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Ce jour a une autre version, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n other versions.</source>
        <translation>
            <numerusform>Ce jour a %n autre version.</numerusform>
            <numerusform>Ce jour a %n autres versions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring it &amp;back</source>
        <translation>Rétab&amp;lir</translation>
    </message>
    <message>
        <source>That version is no longer there.</source>
        <translation>Cette version n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an entry.</source>
        <translation>%1 ne peut pas être lu comme une entrée.</translation>
    </message>
    <message>
        <source>%1 was not settled.</source>
        <translation>%1 n&apos;a pas été tranché.</translation>
    </message>
    <message>
        <source>The version set aside is the entry again; the entry as it was is set aside, listed on the bar.</source>
        <translation>La version mise de côté est de nouveau l&apos;entrée&#xa0;; l&apos;entrée telle qu&apos;elle était est mise de côté, listée dans la barre.</translation>
    </message>
    <message>
        <source>Settled: the version turned down is set aside, listed on the bar on every machine.</source>
        <translation>Tranché&#xa0;: la version écartée est mise de côté, listée dans la barre sur chaque ordinateur.</translation>
    </message>
    <message>
        <source>Remove the version set aside, %1, from the day&apos;s list on every machine? This machine keeps it in %2.</source>
        <translation>Retirer la version mise de côté, %1, de la liste du jour sur chaque ordinateur&#xa0;? Cet ordinateur la conserve dans %2.</translation>
    </message>
    <message>
        <source>Delete the version set aside, %1? Only this machine has it.</source>
        <translation>Supprimer la version mise de côté, %1&#xa0;? Seul cet ordinateur l&apos;a.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Cette version</translation>
    </message>
    <message>
        <source>The other version, %1</source>
        <translation>L&apos;autre version, %1</translation>
    </message>
    <message>
        <source>Days with Two Versions</source>
        <translation>Jours à deux versions</translation>
    </message>
    <message>
        <source>No day has another version.</source>
        <translation>Aucun jour n&apos;a d&apos;autre version.</translation>
    </message>
    <message>
        <source>&amp;Days that have another version, kept by a sync tool. Enter opens the day:</source>
        <translation>&amp;Jours qui ont une autre version, conservée par un outil de synchronisation. Entrée ouvre le jour&#xa0;:</translation>
    </message>
    <message>
        <source>Days with two versions</source>
        <translation>Jours à deux versions</translation>
    </message>
    <message>
        <source>One day has another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>Un jour a une autre version, conservée par un outil de synchronisation parce qu&apos;il a été écrit sur deux ordinateurs. Afficher la liste&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>%n jour a une autre version, conservée par un outil de synchronisation parce qu&apos;il a été écrit sur deux ordinateurs. Afficher la liste&#xa0;?</numerusform>
            <numerusform>%n jours ont une autre version, conservée par un outil de synchronisation parce qu&apos;ils ont été écrits sur deux ordinateurs. Afficher la liste&#xa0;?</numerusform>
        </translation>
    </message>
</context>
</TS>
