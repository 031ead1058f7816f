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
