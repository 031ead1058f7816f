<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DiaryExport</name>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>plain text</source>
        <translation>texte brut</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>notes quotidiennes Markdown</translation>
    </message>
    <message>
        <source>one HTML book</source>
        <translation>un livre HTML</translation>
    </message>
    <message>
        <source>a jrnl journal</source>
        <translation>un journal jrnl</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>The record of imports %1 cannot be read: %2</source>
        <translation>Le registre des importations %1 est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, left out</source>
        <translation>%1&#xa0;: plus de %2 Mo, ignoré</translation>
    </message>
    <message>
        <source>%1: no picture Quillary can read</source>
        <translation>%1&#xa0;: pas une image que Quillary sait lire</translation>
    </message>
    <message>
        <source>%1: something other than an entry has its name; left out</source>
        <translation>%1&#xa0;: autre chose qu&apos;une entrée porte ce nom&#xa0;; ignoré</translation>
    </message>
    <message>
        <source>source: %1 (%2)</source>
        <extracomment>A line of the import&apos;s preview: the path and the name of the program whose diary it is.</extracomment>
        <translation>source&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>dates: %1</source>
        <translation>dates&#xa0;: %1</translation>
    </message>
    <message>
        <source>new entries: %1</source>
        <translation>nouvelles entrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>added to existing entries: %1</source>
        <translation>ajouts à des entrées existantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>pictures: %1</source>
        <translation>images&#xa0;: %1</translation>
    </message>
    <message>
        <source>already imported: %1</source>
        <translation>déjà importées&#xa0;: %1</translation>
    </message>
    <message>
        <source>changed since imported: %1</source>
        <translation>modifiées depuis l&apos;importation&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 changed since the preview; left out</source>
        <translation>%1 a changé depuis l&apos;aperçu&#xa0;; ignoré</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>%1: entry %2 has no creation date</source>
        <translation>%1&#xa0;: l&apos;entrée %2 n&apos;a pas de date de création</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing</source>
        <translation>%1&#xa0;: la photo %2 du %3 est manquante</translation>
    </message>
    <message>
        <source>%1: %2 %3; nothing of it is imported</source>
        <translation>%1&#xa0;: %2 %3&#xa0;; rien n&apos;en est importé</translation>
    </message>
    <message>
        <source>%1: its journals unpack to %2 MB, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1&#xa0;: ses journaux font %2 Mo une fois décompressés, plus que les %3 Mo qu&apos;une importation lit&#xa0;; rien n&apos;en est importé</translation>
    </message>
    <message>
        <source>%1: holds no journal (.json)</source>
        <translation>%1&#xa0;: ne contient aucun journal (.json)</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing from the zip</source>
        <translation>%1&#xa0;: la photo %2 du %3 manque dans le fichier zip</translation>
    </message>
    <message>
        <source>Markdown notes</source>
        <translation>Notes Markdown</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>%1: %2 is read from a folder</source>
        <translation>%1&#xa0;: %2 se lit depuis un dossier</translation>
    </message>
    <message>
        <source>%1: %2 is read from a file</source>
        <translation>%1&#xa0;: %2 se lit depuis un fichier</translation>
    </message>
    <message>
        <source>%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or Markdown notes)</source>
        <translation>%1&#xa0;: aucun journal que Quillary connaît (RedNotebook, jrnl, Day One, Mini Diary ou notes Markdown)</translation>
    </message>
    <message>
        <source>%1: entry %2 has no date as 2024-03-05</source>
        <translation>%1&#xa0;: l&apos;entrée %2 n&apos;a pas de date comme 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is dated otherwise than [2024-03-05 09:30] (jrnl&apos;s timeformat &quot;%Y-%m-%d %H:%M&quot;); the entry is left out</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: «&#xa0;%3&#xa0;» est daté autrement que [2024-03-05 09:30] (timeformat de jrnl «&#xa0;%Y-%m-%d %H:%M&#xa0;»)&#xa0;; l&apos;entrée est ignorée</translation>
    </message>
    <message>
        <source>%1: line %2 belongs to no entry</source>
        <translation>%1&#xa0;: la ligne %2 n&apos;appartient à aucune entrée</translation>
    </message>
    <message>
        <source>%1: line %2: no date and time as [2024-03-05 09:30]</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: pas de date ni d&apos;heure comme [2024-03-05 09:30]</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no date as 2024-03-05</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une date comme 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: cut short or damaged (a quoted text or a day does not end); RedNotebook would not open it, and none of its days is imported</source>
        <translation>%1&#xa0;: tronqué ou endommagé (un texte entre guillemets ou un jour ne se termine pas)&#xa0;; RedNotebook ne l&apos;ouvrirait pas, et aucun de ses jours n&apos;est importé</translation>
    </message>
    <message>
        <source>%1: line %2: no day of %3-%4</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: pas un jour de %3-%4</translation>
    </message>
    <message>
        <source>%1: larger than 64 MB, left out</source>
        <translation>%1&#xa0;: plus de 64 Mo, ignoré</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1 (Windows-1252)</source>
        <translation>%1&#xa0;: pas en UTF-8&#xa0;; lu comme Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1</source>
        <translation>%1&#xa0;: pas en UTF-8&#xa0;; lu comme Latin-1</translation>
    </message>
    <message>
        <source>%1: at byte %2: %3</source>
        <translation>%1&#xa0;: à l&apos;octet %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: holds %2 MB to read, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1&#xa0;: contient %2 Mo à lire, plus que les %3 Mo qu&apos;une importation lit&#xa0;; rien n&apos;en est importé</translation>
    </message>
    <message>
        <source>%1: the picture %2 of %3 is missing</source>
        <translation>%1&#xa0;: l&apos;image %2 du %3 est manquante</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>larger than %1 MB, left out</source>
        <translation>plus de %1 Mo, ignoré</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>unpacks to %1 MB from %2 KB, more than %3 times its size: a zip bomb, not read</source>
        <translation>fait %1 Mo une fois décompressé à partir de %2 Ko, plus de %3 fois sa taille&#xa0;: une bombe zip, non lue</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 dans %2&#xa0;: %3</translation>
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
    <name>ParagraphUnits</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Le nombre est trop grand</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 n&apos;est pas une image que ce programme sait lire.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 by %3 pixels; the largest picture is 8000 by 8000 pixels.</source>
        <translation>%1 est trop grande&#xa0;: %2 × %3 pixels&#xa0;; la plus grande image possible fait 8000 × 8000 pixels.</translation>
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
    <name>RtfReader</name>
    <message>
        <source>The RTF groups are nested more than %1 levels deep.</source>
        <translation>Les groupes RTF sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The data is not an RTF document.</source>
        <translation>Les données ne sont pas un document RTF.</translation>
    </message>
</context>
<context>
    <name>SymbolFonts</name>
    <message>
        <source>Symbol %1 of %2</source>
        <translation>Symbole %1 de %2</translation>
    </message>
</context>
<context>
    <name>TAcropSpell</name>
    <message>
        <source>%1 is too large to be a word list</source>
        <translation>%1 est trop volumineux pour être une liste de mots</translation>
    </message>
    <message>
        <source>%1 is not a list of words</source>
        <translation>%1 n&apos;est pas une liste de mots</translation>
    </message>
    <message>
        <source>No spelling dictionary at %1</source>
        <translation>Aucun dictionnaire orthographique dans %1</translation>
    </message>
</context>
<context>
    <name>TConfigurationInfo</name>
    <message>
        <source>Configuration Information</source>
        <translation>Informations de configuration</translation>
    </message>
    <message>
        <source>The information below helps technical support answer your questions. Copy to Clipboard copies it, so that you can paste it (Ctrl+V) into an e-mail; Save As... keeps it in a text file.</source>
        <translation>Les informations ci-dessous aident l&apos;assistance technique à répondre à vos questions. «&#xa0;Copier dans le presse-papiers&#xa0;» les copie pour que vous puissiez les coller (Ctrl+V) dans un e-mail&#xa0;; «&#xa0;Enregistrer sous...&#xa0;» les garde dans un fichier texte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Text files (*.TXT)</source>
        <translation>Fichiers texte (*.TXT)</translation>
    </message>
    <message>
        <source>Information copied to the clipboard</source>
        <translation>Informations copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Information was saved as: %1</source>
        <translation>Les informations ont été enregistrées sous&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Fêtes</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Divers #1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Divers #2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Icônes bonus</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>All Files (*.ICL *.DLL *.EXE *.ICO *.NIL)</source>
        <translation>Tous les fichiers (*.ICL *.DLL *.EXE *.ICO *.NIL)</translation>
    </message>
    <message>
        <source>ICL Files (*.ICL)</source>
        <translation>Fichiers ICL (*.ICL)</translation>
    </message>
    <message>
        <source>DLL Files (*.DLL)</source>
        <translation>Fichiers DLL (*.DLL)</translation>
    </message>
    <message>
        <source>EXE Files (*.EXE)</source>
        <translation>Fichiers EXE (*.EXE)</translation>
    </message>
    <message>
        <source>ICO Files (*.ICO)</source>
        <translation>Fichiers ICO (*.ICO)</translation>
    </message>
    <message>
        <source>NIL Files (*.NIL)</source>
        <translation>Fichiers NIL (*.NIL)</translation>
    </message>
    <message>
        <source>ICL and ICO Files (*.ICL *.ICO)</source>
        <translation>Fichiers ICL et ICO (*.ICL *.ICO)</translation>
    </message>
    <message>
        <source>Drag and drop icons onto the diary entry.  Icons
will become part of the text.</source>
        <translation>Faites glisser les icônes sur l&apos;entrée du journal.
Elles font alors partie du texte.</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>Aucune icône trouvée dans %1</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!<byte value="xd"/><byte value="xd"/>Bonus icon sets must be downloaded from<byte value="xd"/>the Quillary web site.<byte value="xd"/><byte value="xd"/>Click on Help &gt; Visit the Bonus Artwork Web Page</source>
        <translation>Aucune icône bonus trouvée&#xa0;!<byte value="xd"/><byte value="xd"/>Les icônes bonus se téléchargent depuis<byte value="xd"/>le site web de Quillary.<byte value="xd"/><byte value="xd"/>Cliquez sur Aide &gt; Visiter la page web des graphismes bonus</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Quillary! Help</source>
        <translation>Aide de Quillary!</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>The help of Quillary! is not installed: its folder &quot;help&quot; is neither beside the program nor in ../share/quillary.</source>
        <translation>L&apos;aide de Quillary! n&apos;est pas installée&#xa0;: son dossier «&#xa0;help&#xa0;» ne se trouve ni à côté du programme ni dans ../share/quillary.</translation>
    </message>
    <message>
        <source>The help has no topic for context %1.</source>
        <translation>L&apos;aide n&apos;a aucune rubrique pour le contexte %1.</translation>
    </message>
</context>
<context>
    <name>TIconListBox</name>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Icon %1 of %2, %3</source>
        <translation>Icône %1 sur %2, %3</translation>
    </message>
</context>
<context>
    <name>TImageBrowser</name>
    <message>
        <source>Load Image File  </source>
        <extracomment>Title of the picture browser, which picks a picture to put into the entry.</extracomment>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Type a folder and press Enter</source>
        <translation>Saisissez un dossier et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Zoom (percent)</source>
        <translation>Zoom (pour cent)</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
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
        <source>There is no folder %1.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>Erreur lors du chargement du fichier&#xa0;!</translation>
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
    <name>TParagraphPropDlg</name>
    <message>
        <source>Paragraph Properties</source>
        <translation>Propriétés du paragraphe</translation>
    </message>
    <message>
        <source>Left Indent</source>
        <translation>Retrait gauche</translation>
    </message>
    <message>
        <source>Right Indent</source>
        <translation>Retrait droit</translation>
    </message>
    <message>
        <source>Same as Left Indent</source>
        <translation>Comme le retrait gauche</translation>
    </message>
    <message>
        <source>Indented by</source>
        <translation>Retrait de</translation>
    </message>
    <message>
        <source>Specify special handling for first line indent</source>
        <translation>Indiquez un retrait particulier pour la première ligne</translation>
    </message>
    <message>
        <source>First line indented by</source>
        <translation>Retrait de la première ligne</translation>
    </message>
    <message>
        <source>First Indent</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Specify spacing before paragraph in points (1 point=1/72 inch)</source>
        <translation>Indiquez l&apos;espace avant le paragraphe, en points (1 point = 1/72 de pouce)</translation>
    </message>
    <message>
        <source>Specify spacing after paragraph in points (1 point=1/72 inch)</source>
        <translation>Indiquez l&apos;espace après le paragraphe, en points (1 point = 1/72 de pouce)</translation>
    </message>
    <message>
        <source>Specify spacing between lines of paragraph in points (1 point=1/72 inch)</source>
        <translation>Indiquez l&apos;espace entre les lignes du paragraphe, en points (1 point = 1/72 de pouce)</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Change unit of measurement to inches or centimeters</source>
        <translation>Unité de mesure&#xa0;: pouces ou centimètres</translation>
    </message>
    <message>
        <source>Space before (pts)</source>
        <translation>Espace avant (pt)</translation>
    </message>
    <message>
        <source>Space after (pts)</source>
        <translation>Espace après (pt)</translation>
    </message>
    <message>
        <source>Line Height (pts)</source>
        <translation>Hauteur de ligne (pt)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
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
        <source>Specify left indent for the paragraph in centimeters</source>
        <translation>Indiquez le retrait gauche du paragraphe, en centimètres</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in centimeters</source>
        <translation>Indiquez le retrait droit du paragraphe, en centimètres</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in centimeters</source>
        <translation>Indiquez le retrait de la première ligne du paragraphe, en centimètres</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in inches</source>
        <translation>Indiquez le retrait gauche du paragraphe, en pouces</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in inches</source>
        <translation>Indiquez le retrait droit du paragraphe, en pouces</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in inches</source>
        <translation>Indiquez le retrait de la première ligne du paragraphe, en pouces</translation>
    </message>
</context>
<context>
    <name>TSaveOptions</name>
    <message>
        <source>Export Options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Save to path</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Make a new folder in the folder shown</source>
        <translation>Créer un dossier dans le dossier affiché</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.RTF. For instance, the entry for October 15, 1998 will be saved as 19981015.RTF.</source>
        <translation>Les fichiers sont enregistrés sous la forme AAAAMMJJ.RTF&#xa0;: l&apos;entrée du 15 octobre 1998, par exemple, sous 19981015.RTF.</translation>
    </message>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>Notes quotidiennes Markdown</translation>
    </message>
    <message>
        <source>One HTML book</source>
        <translation>Un livre HTML</translation>
    </message>
    <message>
        <source>jrnl journal</source>
        <translation>Journal jrnl</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.txt, as UTF-8 text.</source>
        <translation>Les fichiers sont enregistrés sous la forme AAAAMMJJ.txt, en texte UTF-8.</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYY-MM-DD.md (the entry for October 15, 1998 as 1998-10-15.md), pictures in the folder attachments.</source>
        <translation>Les fichiers sont enregistrés sous la forme AAAA-MM-JJ.md (l&apos;entrée du 15 octobre 1998 sous 1998-10-15.md), les images dans le dossier attachments.</translation>
    </message>
    <message>
        <source>All the entries go into one file, Diary.html, with a list of contents; any web browser shows and prints it.</source>
        <translation>Toutes les entrées vont dans un seul fichier, Diary.html, avec une table des matières&#xa0;; tout navigateur web l&apos;affiche et l&apos;imprime.</translation>
    </message>
    <message>
        <source>All the entries go into one file, journal.txt, which jrnl reads with jrnl --import.</source>
        <translation>Toutes les entrées vont dans un seul fichier, journal.txt, que jrnl lit avec jrnl --import.</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Nom du nouveau dossier dans %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TShowGoURLForm</name>
    <message>
        <source>This web page contains both instructions and links for downloading the bonus 
art files:</source>
        <translation>Cette page web contient les instructions et les liens pour télécharger les
graphismes bonus&#xa0;:</translation>
    </message>
    <message>
        <source>Click the link to open your browser and go to the web page. Right-click on the 
link to copy it to the clipboard.</source>
        <translation>Cliquez sur le lien pour ouvrir la page web dans votre navigateur. Un clic droit sur le
lien le copie dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSigilbox</name>
    <message>
        <source>Sigilbox</source>
        <extracomment>Title of the window that picks a symbol (a special character) to put into the entry.</extracomment>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Choisissez une police de symboles</translation>
    </message>
    <message>
        <source>Characters of the font</source>
        <translation>Caractères de la police</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Insérer le symbole choisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>Aucune police de symboles installée</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>&amp;Skip Word</source>
        <translation>&amp;Passer le mot</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Possible spelling error</source>
        <translation>Faute d&apos;orthographe possible</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Possible replacements</source>
        <translation>Remplacements possibles</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Vérification orthographique terminée</translation>
    </message>
    <message>
        <source>Spell check needs a dictionary, and none was found. Install the hunspell-en-us package, or put quillry.dct and quillry.aff (a Hunspell dictionary) in the program folder.</source>
        <translation>La vérification orthographique a besoin d&apos;un dictionnaire, et aucun n&apos;a été trouvé. Installez le paquet hunspell-en-us, ou placez quillry.dct et quillry.aff (un dictionnaire Hunspell) dans le dossier du programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être ajouté au dictionnaire. %2</translation>
    </message>
</context>
<context>
    <name>TSpellHighlighter</name>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être ajouté au dictionnaire. %2</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Quillary!</source>
        <translation>À propos de Quillary!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>Visitez notre boutique en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>Version 64 bits</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>Version 32 bits</translation>
    </message>
</context>
<context>
    <name>TWPFindDialog</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>The text was not found.</source>
        <translation>Le texte est introuvable.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Re&amp;mplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
</context>
<context>
    <name>TWPFontDialog</name>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;ouleur&#xa0;:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>TWPRichText</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TWPRuler</name>
    <message>
        <source>Drag the indents and tab stops; click to set a tab</source>
        <translation>Faites glisser les retraits et les tabulations&#xa0;; un clic pose une tabulation</translation>
    </message>
</context>
<context>
    <name>TWPTableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation>Insérer un tableau</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TWPTagCompletion</name>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n entries</source>
        <extracomment>What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.</extracomment>
        <translation>
            <numerusform>%1, %n entrée</numerusform>
            <numerusform>%1, %n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>#%1 completed</source>
        <translation>#%1 complétée</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surlignage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Left Justified</source>
        <translation>Aligné à gauche</translation>
    </message>
    <message>
        <source>Right Justified</source>
        <translation>Aligné à droite</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>%1 is not installed: %2 is used instead</source>
        <translation>%1 n&apos;est pas installée&#xa0;: %2 est utilisée à la place</translation>
    </message>
    <message>
        <source>Font (%1)</source>
        <translation>Police (%1)</translation>
    </message>
</context>
</TS>
