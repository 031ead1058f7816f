<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>L&apos;entrée n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>EntrySearch</name>
    <message>
        <source>The entry could not be read</source>
        <translation>L&apos;entrée n&apos;a pas pu être lue</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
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
        <translation>%1 : %2</translation>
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
        <translation>Imprimer l&apos;entrée affichée seulement</translation>
    </message>
    <message>
        <source>Print all entries</source>
        <translation>Imprimer toutes les entrées</translation>
    </message>
    <message>
        <source>Print range of dates</source>
        <translation>Imprimer une période</translation>
    </message>
    <message>
        <source>Export current entry only</source>
        <translation>Exporter l&apos;entrée affichée seulement</translation>
    </message>
    <message>
        <source>Export all entries</source>
        <translation>Exporter toutes les entrées</translation>
    </message>
    <message>
        <source>Export range of dates</source>
        <translation>Exporter une période</translation>
    </message>
    <message>
        <source>%1 current entry only</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1 : entrée affichée seulement</translation>
    </message>
    <message>
        <source>%1 all entries</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1 : toutes les entrées</translation>
    </message>
    <message>
        <source>%1 range of dates</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1 : une période</translation>
    </message>
    <message>
        <source>Print only the currntly showing entry</source>
        <translation>Imprimer seulement l&apos;entrée affichée</translation>
    </message>
    <message>
        <source>Print only the currently showing entry</source>
        <translation>Imprimer seulement l&apos;entrée affichée</translation>
    </message>
    <message>
        <source>Print all diary entries</source>
        <translation>Imprimer toutes les entrées du journal</translation>
    </message>
    <message>
        <source>Print diary entries that fall between a starting 
and ending date</source>
        <translation>Imprimer les entrées comprises entre une date de début 
et une date de fin</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Print diary entries starting with this date</source>
        <translation>Imprimer les entrées à partir de cette date</translation>
    </message>
    <message>
        <source>Select the starting date from a calendar</source>
        <translation>Choisir la date de début dans un calendrier</translation>
    </message>
    <message>
        <source>Starting date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Starting date from a calendar</source>
        <translation>Date de début dans un calendrier</translation>
    </message>
    <message>
        <source>Ending Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Print diary entries up to and including this date</source>
        <translation>Imprimer les entrées jusqu&apos;à cette date incluse</translation>
    </message>
    <message>
        <source>Select the ending date from a calendar</source>
        <translation>Choisir la date de fin dans un calendrier</translation>
    </message>
    <message>
        <source>Ending date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Ending date from a calendar</source>
        <translation>Date de fin dans un calendrier</translation>
    </message>
    <message>
        <source>(use: %1)</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;).</extracomment>
        <translation>(format : %1)</translation>
    </message>
    <message>
        <source>Write dates like %1</source>
        <translation>Écrivez les dates ainsi : %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please use the date format %1
   Example: %2</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;), %2 today&apos;s date written so.</extracomment>
        <translation>Veuillez utiliser le format de date %1
   Exemple : %2</translation>
    </message>
</context>
<context>
    <name>TDateSelector</name>
    <message>
        <source>Select Date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>has an entry</source>
        <extracomment>Said of a day of the calendar after its date.</extracomment>
        <translation>a une entrée</translation>
    </message>
    <message>
        <source>has another version to settle</source>
        <extracomment>Said of a day of the calendar after its date: a sync engine&apos;s conflict copy waits.</extracomment>
        <translation>a une autre version à régler</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the notes said of a day.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Year-</source>
        <extracomment>The buttons under the calendar: five share its width.</extracomment>
        <translation>Année-</translation>
    </message>
    <message>
        <source>Show the previous year</source>
        <translation>Afficher l&apos;année précédente</translation>
    </message>
    <message>
        <source>Month-</source>
        <translation>Mois-</translation>
    </message>
    <message>
        <source>Show the previous month</source>
        <translation>Afficher le mois précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Show today&apos;s date</source>
        <translation>Afficher la date du jour</translation>
    </message>
    <message>
        <source>Month+</source>
        <translation>Mois+</translation>
    </message>
    <message>
        <source>Show the next month</source>
        <translation>Afficher le mois suivant</translation>
    </message>
    <message>
        <source>Year+</source>
        <translation>Année+</translation>
    </message>
    <message>
        <source>Show the next year</source>
        <translation>Afficher l&apos;année suivante</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <translation>&amp;Ce jour-là</translation>
    </message>
    <message>
        <source>The entries of this day in earlier years</source>
        <translation>Les entrées de ce jour les années précédentes</translation>
    </message>
    <message>
        <source>A red square: the day has an entry.</source>
        <translation>Un carré rouge : le jour a une entrée.</translation>
    </message>
    <message>
        <source>A hollow square under it: the day also has another version to settle.</source>
        <translation>Un carré vide en dessous : le jour a aussi une autre version à régler.</translation>
    </message>
    <message>
        <source>A # in the corner: %1.</source>
        <extracomment>%1 says which tags (&quot;tagged #walk&quot;).</extracomment>
        <translation>Un # dans le coin : %1.</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>that is no folder name</source>
        <translation>ce n&apos;est pas un nom de dossier</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>quelque chose porte déjà ce nom</translation>
    </message>
</context>
<context>
    <name>TEntryPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
</context>
<context>
    <name>TFindAllForm</name>
    <message>
        <source>%1 (other version)</source>
        <extracomment>A date whose entry&apos;s other version (a sync engine&apos;s conflict copy) holds the text.</extracomment>
        <translation>%1 (autre version)</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Aucune entrée</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Find All Entries Containing</source>
        <translation>Rechercher dans toutes les entrées</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>&amp;Newest first</source>
        <translation>Les plus &amp;récentes d&apos;abord</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entrées trouvées</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>Entrée du %1 ouverte</translation>
    </message>
</context>
<context>
    <name>THeatMap</name>
    <message>
        <source>Days written in %1</source>
        <translation>Jours écrits en %1</translation>
    </message>
    <message>
        <source>%1: no entry</source>
        <translation>%1 : aucune entrée</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln words</source>
        <extracomment>A day of the year&apos;s map and its entry&apos;s words.</extracomment>
        <translation>
            <numerusform>%1 : %Ln mot</numerusform>
            <numerusform>%1 : %Ln mots</numerusform>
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
    <name>TLookForAll</name>
    <message>
        <source>Find text from any entry</source>
        <translation>Rechercher un texte dans toutes les entrées</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <extracomment>The link under the date at start: today&apos;s day and month have entries in earlier years.</extracomment>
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
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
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
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>Un jour a une autre version, conservée par un outil de synchronisation parce qu&apos;il a été écrit sur deux ordinateurs. Afficher la liste&#xa0;?</numerusform>
            <numerusform>%n jours ont une autre version, conservée par un outil de synchronisation parce qu&apos;ils ont été écrits sur deux ordinateurs. Afficher la liste&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOnThisDayForm</name>
    <message>
        <source>On This Day</source>
        <translation>Ce jour-là</translation>
    </message>
    <message>
        <source>mmmm d</source>
        <extracomment>The pattern of a month and day (&quot;December 14&quot;): mmmm the month&apos;s name, d the day, text in quotes as it is.</extracomment>
        <translation>d mmmm</translation>
    </message>
    <message>
        <source>No entry of %1 in earlier years.</source>
        <translation>Aucune entrée du %1 les années précédentes.</translation>
    </message>
    <message>
        <source>%1 in earlier years, the latest first:</source>
        <translation>Le %1 les années précédentes, le plus récent d&apos;abord :</translation>
    </message>
    <message>
        <source>Earlier entries</source>
        <translation>Entrées précédentes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (29 February)</source>
        <extracomment>An entry of 29 February shown on 28 February of a year without it.</extracomment>
        <translation>%1 (29 février)</translation>
    </message>
    <message>
        <source>&amp;Say at start when today has entries from earlier years</source>
        <translation>&amp;Signaler au démarrage les entrées de ce jour des années précédentes</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Print each page separately</source>
        <translation>Imprimer chaque page séparément</translation>
    </message>
    <message>
        <source>Print each diary entry (day) on its own page</source>
        <translation>Imprimer chaque entrée (jour) sur sa propre page</translation>
    </message>
    <message>
        <source>Merge pages </source>
        <translation>Regrouper les pages </translation>
    </message>
    <message>
        <source>Print as many diary entries per page as possible to conserve paper</source>
        <translation>Imprimer autant d&apos;entrées que possible par page pour économiser le papier</translation>
    </message>
</context>
<context>
    <name>TPrintStatusForm</name>
    <message>
        <source>Print Status</source>
        <translation>État de l&apos;impression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>%1 is the date of the entry just printed.</extracomment>
        <translation>Imprimé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and were not printed:</source>
        <translation>
            <numerusform>%n entrée n&apos;a pas pu être lue et n&apos;a pas été imprimée :</numerusform>
            <numerusform>%n entrées n&apos;ont pas pu être lues et n&apos;ont pas été imprimées :</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - too many pages</source>
        <translation>Erreur – trop de pages</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TRenameTagDialog</name>
    <message>
        <source>Rename Tag</source>
        <translation>Renommer l&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;New name of #%1 (a tag that exists merges the two):</source>
        <translation>&amp;Nouveau nom de #%1 (une étiquette existante réunit les deux) :</translation>
    </message>
    <message>
        <source>New name of #%1</source>
        <translation>Nouveau nom de #%1</translation>
    </message>
    <message>
        <source>A tag is one word of letters, digits, - and _, with a letter.</source>
        <translation>Une étiquette est un mot de lettres, de chiffres, de - et de _, avec au moins une lettre.</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln entrée</numerusform>
            <numerusform>%Ln entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Words per entry</source>
        <translation>Mots par entrée</translation>
    </message>
    <message>
        <source>Words in the year</source>
        <translation>Mots de l&apos;année</translation>
    </message>
    <message>
        <source>Longest run</source>
        <extracomment>The most days in a row with an entry.</extracomment>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Current run</source>
        <extracomment>The days in a row with an entry up to today.</extracomment>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Most-written month</source>
        <translation>Mois le plus écrit</translation>
    </message>
    <message>
        <source>Most-written weekday</source>
        <translation>Jour le plus écrit</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value.</extracomment>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Diary Statistics</source>
        <translation>Statistiques du journal</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Each square is a day, darker for a longer entry.
Click one, or choose it with the arrow keys and press Enter, to open it.</source>
        <translation>Chaque carré est un jour, plus foncé pour une entrée plus longue.
Cliquez sur un carré, ou choisissez-le avec les flèches et appuyez sur Entrée, pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Diary %1.png</source>
        <extracomment>The name the picture of a year is offered to be saved under.</extracomment>
        <translation>Journal %1.png</translation>
    </message>
    <message>
        <source>Counting the entries...</source>
        <translation>Comptage des entrées...</translation>
    </message>
    <message>
        <source>Counting the entries... %1 so far</source>
        <translation>Comptage des entrées... %1 jusqu&apos;ici</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and are not counted: %1</source>
        <translation>
            <numerusform>%n entrée n&apos;a pas pu être lue et n&apos;est pas comptée : %1</numerusform>
            <numerusform>%n entrées n&apos;ont pas pu être lues et ne sont pas comptées : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <extracomment>A run of one day: its date.</extracomment>
        <translation>1 jour, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days, %1 to %2</source>
        <extracomment>A run of days: how many, its first and its last date.</extracomment>
        <translation>
            <numerusform>%Ln jour, du %1 au %2</numerusform>
            <numerusform>%Ln jours, du %1 au %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Words in %1</source>
        <translation>Mots en %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The words of a year and its entries: &quot;1,234 in 5 entries&quot;.</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>A ring: %1.</source>
        <extracomment>Under the year&apos;s map when days of chosen tags are marked; %1 says which (&quot;tagged #walk&quot;).</extracomment>
        <translation>Un cercle : %1.</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>L&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 n&apos;a pas été enregistré : %2</translation>
    </message>
</context>
<context>
    <name>TTagsForm</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1: %2, the last on %3</source>
        <extracomment>What a screen reader says of a tag: its name, how many entries hold it, the date of the last.</extracomment>
        <translation>#%1 : %2, la dernière le %3</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(et %n autre)</numerusform>
            <numerusform>(et %n autres)</numerusform>
        </translation>
    </message>
    <message>
        <source>the last on %1</source>
        <translation>la dernière le %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The column of the date of a tag&apos;s last entry.</extracomment>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>É&amp;tiquettes :</translation>
    </message>
    <message>
        <source>Most used first</source>
        <translation>Les plus utilisées d&apos;abord</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>Order of the tags</source>
        <translation>Ordre des étiquettes</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <source>Ctrl or Shift with a click or the arrows chooses several tags</source>
        <translation>Ctrl ou Maj avec un clic ou les flèches choisit plusieurs étiquettes</translation>
    </message>
    <message>
        <source>A&amp;ll of the chosen tags</source>
        <translation>To&amp;utes les étiquettes choisies</translation>
    </message>
    <message>
        <source>An&amp;y of them</source>
        <translation>N&apos;i&amp;mporte laquelle</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Entrées :</translation>
    </message>
    <message>
        <source>Entries with the chosen tags</source>
        <translation>Entrées avec les étiquettes choisies</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Rename the tag in every entry, or merge it into another (F2)</source>
        <translation>Renommer l&apos;étiquette dans chaque entrée, ou la fusionner avec une autre (F2)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Counting the tags...</source>
        <translation>Comptage des étiquettes...</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n entries could not be read: %1)</source>
        <extracomment>After the count of tags; %1 is the first unreadable entry&apos;s reason.</extracomment>
        <translation>
            <numerusform>(%n entrée n&apos;a pas pu être lue : %1)</numerusform>
            <numerusform>(%n entrées n&apos;ont pas pu être lues : %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>tagged %1</source>
        <extracomment>Said of the entries of the chosen tags: &quot;tagged #walk and #rain&quot;.</extracomment>
        <translation>avec %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Listing the entries...</source>
        <translation>Recherche des entrées...</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Aucune entrée</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A count of entries, then the tags they hold: &quot;3 entries tagged #walk&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A date and the line of its entry around the tag.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>Entrée du %1 ouverte</translation>
    </message>
    <message>
        <source>A snapshot of the diary is kept first: File &gt; Restore from Backup undoes it.</source>
        <translation>Une sauvegarde du journal est faite d&apos;abord : Fichier &gt; Restaurer une sauvegarde l&apos;annule.</translation>
    </message>
    <message>
        <source>No entry holds #%1 now.</source>
        <translation>Aucune entrée ne contient plus #%1.</translation>
    </message>
    <message>
        <source>Merge #%1 into #%2? #%1 becomes #%2 in %3; #%2 is in %4 already. %5</source>
        <extracomment>%3 and %4 are counts of entries (&quot;3 entries&quot;), %5 says how to undo it.</extracomment>
        <translation>Fusionner #%1 avec #%2 ? #%1 devient #%2 dans %3 ; #%2 est déjà dans %4. %5</translation>
    </message>
    <message>
        <source>Rename #%1 to #%2 in %3? %4</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;), %4 says how to undo it.</extracomment>
        <translation>Renommer #%1 en #%2 dans %3 ? %4</translation>
    </message>
    <message>
        <source>#%1 was not renamed: the diary as it is could not be kept in a snapshot first: %2</source>
        <translation>#%1 n&apos;a pas été renommée : la sauvegarde préalable du journal n&apos;a pas pu être faite : %2</translation>
    </message>
    <message>
        <source>#%1 is now #%2 in %3.</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;).</extracomment>
        <translation>#%1 est maintenant #%2 dans %3.</translation>
    </message>
    <message>
        <source>Not written, each as it was (%1):
%2</source>
        <translation>Non écrites, chacune laissée telle quelle (%1) :
%2</translation>
    </message>
    <message>
        <source>Left as they are, the tag written there in pieces of different formatting (rename it on the page): %1:
%2</source>
        <translation>Laissées telles quelles, l&apos;étiquette y étant écrite en morceaux de mises en forme différentes (renommez-la sur la page) : %1 :
%2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>L&apos;entrée du %1 n&apos;a pas pu être lue</translation>
    </message>
</context>
</TS>
