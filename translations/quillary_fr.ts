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
    <name>CommandLine</name>
    <message>
        <source>Usage: quillary [--home DIR] COMMAND ...
       quillary [-iconic]                 open the diary&apos;s window</source>
        <extracomment>The command line&apos;s --help: the options and the words in capitals stay as they are.</extracomment>
        <translation>Utilisation : quillary [--home DIR] COMMAND ...
              quillary [-iconic]          ouvre la fenêtre du journal</translation>
    </message>
    <message>
        <source>Commands that only read the diary (they may run while the window is open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Commandes qui ne font que lire le journal (possibles pendant que la fenêtre est ouverte) :</translation>
    </message>
    <message>
        <source>  search [--whole-words] TEXT   every entry holding TEXT: yyyy-mm-dd&lt;TAB&gt;a line around it</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search [--whole-words] TEXT   chaque entrée contenant TEXT : yyyy-mm-dd&lt;TAB&gt;une ligne autour</translation>
    </message>
    <message>
        <source>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                every entry holding all the tags NAME (and TEXT, when
                                given), as search prints them: the line around TEXT, or
                                around the first tag</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                chaque entrée portant toutes les étiquettes NAME (et contenant
                                TEXT, s’il est donné), affichée comme par search : la ligne
                                autour de TEXT, ou autour de la première étiquette</translation>
    </message>
    <message>
        <source>  tags                          every tag written in the entries (a word written with #):
                                #tag&lt;TAB&gt;its entries&lt;TAB&gt;the date of its last (yyyy-mm-dd),
                                the most used first, then by name</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  tags                          chaque étiquette écrite dans les entrées (un mot écrit avec #)
                                : #étiquette&lt;TAB&gt;ses entrées&lt;TAB&gt;la date de la dernière
                                (yyyy-mm-dd), les plus utilisées d’abord, puis par nom</translation>
    </message>
    <message>
        <source>  show [--all] DATE             the text of the entry of DATE (--all: and of its
                                other versions, each under a line naming it)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  show [--all] DATE             le texte de l’entrée de DATE (--all : et celui de ses autres
                                versions, chacune sous une ligne qui la nomme)</translation>
    </message>
    <message>
        <source>  list [FROM [TO]]              the dates that have entries</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list [FROM [TO]]              les dates qui ont des entrées</translation>
    </message>
    <message>
        <source>  list --tag NAME [--tag NAME] [FROM [TO]]
                                the dates of the entries holding all the tags NAME</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --tag NAME [--tag NAME] [FROM [TO]]
                                les dates des entrées portant toutes les étiquettes NAME</translation>
    </message>
    <message>
        <source>  list --conflicts              the other versions sync engines kept beside entries
                                (search looks in them too)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --conflicts              les autres versions que des outils de synchronisation ont
                                laissées à côté des entrées (search y cherche aussi)</translation>
    </message>
    <message>
        <source>  onthisday [DATE]              the entries of DATE&apos;s day in earlier years (default:
                                today), newest first: yyyy-mm-dd&lt;TAB&gt;N years ago&lt;TAB&gt;its
                                first line; 29 February shows on 28 February of other
                                years</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  onthisday [DATE]              les entrées du jour de DATE les années précédentes (par défaut
                                : aujourd’hui), les plus récentes d’abord : yyyy-mm-dd&lt;TAB&gt;il
                                y a N ans&lt;TAB&gt;sa première ligne ; le 29 février apparaît le 28
                                février des autres années</translation>
    </message>
    <message>
        <source>  stats [--year YYYY]           the diary&apos;s figures, one &quot;name: value&quot; a line: entries,
                                words (and in each year), words per entry, the longest
                                and the current run of days written, the month and
                                weekday written most, the first and last entry; with
                                --year, of that year&apos;s entries only</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  stats [--year YYYY]           les chiffres du journal, un « nom : valeur » par ligne :
                                entrées, mots (et par année), mots par entrée, la plus longue
                                et l’actuelle série de jours écrits, le mois et le jour de la
                                semaine les plus écrits, la première et la dernière entrée ;
                                avec --year, pour les seules entrées de cette année</translation>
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
                                écrit les entrées dans DIR en yyyymmdd.RTF (comme l’export de
                                la fenêtre), en texte UTF-8 yyyymmdd.txt, en notes
                                quotidiennes Markdown yyyy-mm-dd.md avec les images dans
                                attachments/, en un livre HTML Diary.html, ou en journal jrnl
                                journal.txt ; un DIR qui n’existe pas est créé</translation>
    </message>
    <message>
        <source>A command that writes the diary (it refuses while the window has the diary open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Une commande qui écrit dans le journal (elle refuse tant que la fenêtre a le journal ouvert) :</translation>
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
                                reprend le journal d’un autre programme : un dossier de
                                données RedNotebook, un export JSON, un fichier ou un dossier
                                jrnl, un export JSON Day One (.zip), un export JSON Mini
                                Diary, ou un dossier de notes quotidiennes Markdown
                                (YYYY-MM-DD.md) ; sans --from, le format est deviné d’après
                                PATH. Elle affiche ce qu’elle trouve ; --dry-run s’arrête là.
                                Une sauvegarde est faite d’abord, et un second import de la
                                même source n’ajoute rien</translation>
    </message>
    <message>
        <source>Dates are written 2024-03-05. The diary is the one of --home DIR, else QUILLARY_HOME, else
the one the window opens. With a password, it is read from the terminal (or from the first
line of standard input when that is no terminal).</source>
        <extracomment>The command line&apos;s --help: --home, DIR and QUILLARY_HOME stay as they are.</extracomment>
        <translation>Les dates s’écrivent 2024-03-05. Le journal est celui de --home DIR, sinon celui de
QUILLARY_HOME, sinon celui qu’ouvre la fenêtre. S’il a un mot de passe, celui-ci est lu au
terminal (ou sur la première ligne de l’entrée standard quand ce n’est pas un terminal).</translation>
    </message>
    <message>
        <source>  --help       this text
  --version    the program&apos;s version</source>
        <extracomment>The command line&apos;s --help: the options stay as they are.</extracomment>
        <translation>  --help       ce texte
  --version    la version du programme</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 nothing found (search, tags, list --tag, onthisday, stats), no such entry (show)
or nothing new to import, 2 wrong password, unreadable diary, an entry not read (stats,
tags: the figures are without it) or not written, 64 wrong arguments, 66 a PATH to import
that holds no diary Quillary reads (or more than an import reads, or a zip bomb), 73 an export folder that is not there and cannot be
made, 75 the diary open in the window (import).</source>
        <extracomment>The command line&apos;s --help: the numbers are the program&apos;s exit status, and the words in parentheses and capitals name its commands and arguments.</extracomment>
        <translation>Code de sortie : 0 fait, 1 rien trouvé (search, tags, list --tag, onthisday, stats), pas
d’entrée pour ce jour (show) ou rien de nouveau à importer, 2 mot de passe erroné, journal
illisible, une entrée non lue (stats, tags : les chiffres sont sans elle) ou non écrite, 64
arguments erronés, 66 un PATH à importer qui ne contient aucun journal que Quillary lit (ou
plus qu’un import ne lit, ou une bombe zip), 73 un dossier d’export qui n’existe pas et ne
peut être créé, 75 le journal ouvert dans la fenêtre (import).</translation>
    </message>
    <message>
        <source>Password: </source>
        <extracomment>The command line&apos;s prompt for the diary&apos;s password (or passphrase).</extracomment>
        <translation>Mot de passe : </translation>
    </message>
    <message>
        <source>a change of the diary&apos;s password is unfinished; start the window once to complete it</source>
        <translation>un changement du mot de passe du journal est inachevé ; démarrez une fois la fenêtre pour le terminer</translation>
    </message>
    <message>
        <source>cannot open the diary: %1</source>
        <translation>impossible d’ouvrir le journal : %1</translation>
    </message>
    <message>
        <source>cannot open the diary: %1. Start the window once to take the settings back; nothing was written</source>
        <translation>impossible d’ouvrir le journal : %1. Démarrez une fois la fenêtre pour récupérer les réglages ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s</source>
        <translation>mot de passe erroné, ou les réglages de clé de QY.INI (OpsLimit, MemLimit) diffèrent de ceux du programme</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>mot de passe erroné</translation>
    </message>
    <message>
        <source>--tag needs a NAME</source>
        <translation>--tag demande un NAME</translation>
    </message>
    <message>
        <source>%1 is no tag: a tag is one word of letters, digits, - and _, with a letter</source>
        <translation>%1 n’est pas une étiquette : une étiquette est un mot fait de lettres, de chiffres, de - et de _, avec au moins une lettre</translation>
    </message>
    <message>
        <source>search needs one TEXT</source>
        <translation>search demande un seul TEXT</translation>
    </message>
    <message>
        <source>show needs one DATE, as 2024-03-05</source>
        <translation>show demande une seule DATE, comme 2024-03-05</translation>
    </message>
    <message>
        <source>no entry for %1</source>
        <translation>pas d’entrée le %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>--- %1 (set aside, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above a version of the day that was set aside: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (mise de côté, %2)</translation>
    </message>
    <message>
        <source>--- %1 (other version, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above another version of the day: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (autre version, %2)</translation>
    </message>
    <message>
        <source>list --conflicts takes nothing more</source>
        <translation>list --conflicts n’accepte rien de plus</translation>
    </message>
    <message>
        <source>list takes at most FROM and TO</source>
        <translation>list accepte au plus FROM et TO</translation>
    </message>
    <message>
        <source>FROM is no date as 2024-03-05</source>
        <translation>FROM n’est pas une date comme 2024-03-05</translation>
    </message>
    <message>
        <source>TO is no date as 2024-03-05</source>
        <translation>TO n’est pas une date comme 2024-03-05</translation>
    </message>
    <message>
        <source>tags takes nothing more</source>
        <translation>tags n’accepte rien de plus</translation>
    </message>
    <message>
        <source>%1 needs a DATE, as 2024-03-05</source>
        <translation>%1 demande une DATE, comme 2024-03-05</translation>
    </message>
    <message>
        <source>--format is rtf, txt, md, html or jrnl</source>
        <translation>--format vaut rtf, txt, md, html ou jrnl</translation>
    </message>
    <message>
        <source>export does not know %1</source>
        <translation>export ne connaît pas %1</translation>
    </message>
    <message>
        <source>export needs a DIR</source>
        <translation>export demande un DIR</translation>
    </message>
    <message>
        <source>%1 is no folder and cannot be made one</source>
        <translation>%1 n’est pas un dossier et ne peut pas en devenir un</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written to %1</source>
        <translation>
            <numerusform>%n entrée écrite dans %1</numerusform>
            <numerusform>%n entrées écrites dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>onthisday takes at most a DATE, as 2024-03-05</source>
        <translation>onthisday accepte au plus une DATE, comme 2024-03-05</translation>
    </message>
    <message>
        <source>stats takes only --year YYYY, as --year 2024</source>
        <translation>stats n’accepte que --year YYYY, comme --year 2024</translation>
    </message>
    <message>
        <source>--from is rednotebook, jrnl, dayone, minidiary or markdown</source>
        <translation>--from vaut rednotebook, jrnl, dayone, minidiary ou markdown</translation>
    </message>
    <message>
        <source>import does not know %1</source>
        <translation>import ne connaît pas %1</translation>
    </message>
    <message>
        <source>import needs a PATH</source>
        <translation>import demande un PATH</translation>
    </message>
    <message>
        <source>the diary is open in Quillary&apos;s window; close it (or use File &gt; Import Diary... there) and import again</source>
        <translation>le journal est ouvert dans la fenêtre de Quillary ; fermez-la (ou utilisez-y Fichier &gt; Importer un journal...) et importez de nouveau</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1 ; rien n’a été importé</translation>
    </message>
    <message>
        <source>nothing was imported: the diary as it is could not be kept in a snapshot first: %1</source>
        <translation>rien n’a été importé : le journal tel qu’il est n’a pas pu être gardé d’abord dans une sauvegarde : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written</source>
        <translation>
            <numerusform>%n entrée écrite</numerusform>
            <numerusform>%n entrées écrites</numerusform>
        </translation>
    </message>
    <message>
        <source>--home needs a DIR</source>
        <translation>--home demande un DIR</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no COMMAND</source>
        <translation>pas de COMMAND</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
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
    <name>DateFormats</name>
    <message>
        <source>dddd, mmmm d, yyyy</source>
        <extracomment>The pattern of the date above each page, in printed headings and lists of snapshots: dddd the weekday, d the day, mmmm the month&apos;s name, yyyy the year; &apos;text&apos; in quotes as it is.</extracomment>
        <translation>dddd d mmmm yyyy</translation>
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
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>L&apos;entrée n&apos;a pas pu être lue</translation>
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
    <name>EntrySearch</name>
    <message>
        <source>The entry could not be read</source>
        <translation>L&apos;entrée n&apos;a pas pu être lue</translation>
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
    <name>Program</name>
    <message>
        <source>Quillary! cannot open the diary: %1</source>
        <translation>Quillary! ne peut pas ouvrir le journal : %1</translation>
    </message>
    <message>
        <source>Quillary! is already running</source>
        <translation>Quillary! est déjà en cours d’exécution</translation>
    </message>
    <message numerus="yes">
        <source>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</source>
        <translation>
            <numerusform>Quillary! a déplacé %n fichier qu’une version plus ancienne gardait pour elle-même hors du dossier du journal, vers %1. Rien n’a été supprimé.</numerusform>
            <numerusform>Quillary! a déplacé %n fichiers qu’une version plus ancienne gardait pour elle-même hors du dossier du journal, vers %1. Rien n’a été supprimé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Une restauration interrompue est terminée. %n fichier arrivé d’un autre ordinateur pendant celle-ci est gardé comme autre version : %1</numerusform>
            <numerusform>Une restauration interrompue est terminée. %n fichiers arrivés d’un autre ordinateur pendant celle-ci sont gardés comme autres versions : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Un changement de mot de passe interrompu est terminé. %n fichier arrivé d’un autre ordinateur pendant celui-ci est gardé comme autre version : %1</numerusform>
            <numerusform>Un changement de mot de passe interrompu est terminé. %n fichiers arrivés d’un autre ordinateur pendant celui-ci sont gardés comme autres versions : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is in a Syncthing folder: Quillary! added the files each machine keeps for itself to %1, so that they are not synced.</source>
        <translation>Le journal est dans un dossier Syncthing : Quillary! a ajouté à %1 les fichiers que chaque ordinateur garde pour lui, afin qu’ils ne soient pas synchronisés.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>Le journal est ouvert en lecture seule : QY.INI a perdu ses réglages de chiffrement fort.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1</source>
        <translation>La sauvegarde du journal d’aujourd’hui n’a pas pu être faite : %1</translation>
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
    <name>SymbolFonts</name>
    <message>
        <source>Symbol %1 of %2</source>
        <translation>Symbole %1 de %2</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the list of the first ten phrases, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>Comparer les versions</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Garder &amp;celle-ci</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Garder l’&amp;autre</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>Garder les &amp;deux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Only in this version: %1.</source>
        <translation>Seulement dans cette version : %1.</translation>
    </message>
    <message>
        <source>Only in the other version: %1.</source>
        <translation>Seulement dans l’autre version : %1.</translation>
    </message>
    <message>
        <source>These versions are too long to mark their differences.</source>
        <translation>Ces versions sont trop longues pour marquer leurs différences.</translation>
    </message>
    <message>
        <source>The two versions hold the same words.</source>
        <translation>Les deux versions contiennent les mêmes mots.</translation>
    </message>
    <message>
        <source>Words only this version has: %1. Words only the other has: %2. They are marked in each.</source>
        <extracomment>%1 and %2 are numbers of words.</extracomment>
        <translation>Mots de cette version seule : %1. Mots de l’autre seule : %2. Ils sont marqués dans chacune.</translation>
    </message>
    <message>
        <source>The other version changed on disk and was read again. </source>
        <extracomment>Comes before the sentence that counts the words only one version has; ends with a space.</extracomment>
        <translation>L’autre version a changé sur le disque et a été relue. </translation>
    </message>
    <message>
        <source>The other version changed on disk and can no longer be read: nothing is settled from this window.</source>
        <translation>L’autre version a changé sur le disque et ne peut plus être lue : rien n’est réglé depuis cette fenêtre.</translation>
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
        <translation>Aucune icône bonus trouvée&#xa0;!<byte value="xd"/><byte value="xd"/>Les icônes bonus se téléchargent depuis<byte value="xd"/>le site web de Quillary.<byte value="xd"/><byte value="xd"/>Cliquez sur Aide &gt; Visiter la page des illustrations bonus</translation>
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
    <message>
        <source>The help topics have not been translated yet: they are shown in English.</source>
        <translation>Les rubriques d&apos;aide ne sont pas encore traduites : elles s&apos;affichent en anglais.</translation>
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
    <name>TImportDiaryForm</name>
    <message>
        <source>%1: nothing written in it, left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1 : rien n’y est écrit, laissé de côté</translation>
    </message>
    <message>
        <source>%1: no date in its name (a daily note is named as 2024-03-05.md), left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1 : pas de date dans son nom (une note quotidienne se nomme comme 2024-03-05.md), laissé de côté</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Importer un journal</translation>
    </message>
    <message>
        <source>Bring in the diary of another program: a RedNotebook data folder, a jrnl export or journal, a Day One export (.zip), a Mini Diary export, or a folder of daily Markdown notes. Entries you have keep their text; what is imported is added after it.</source>
        <translation>Reprenez le journal d’un autre programme : un dossier de données RedNotebook, un export ou un journal jrnl, un export Day One (.zip), un export Mini Diary, ou un dossier de notes quotidiennes Markdown. Vos entrées gardent leur texte ; ce qui est importé est ajouté à la suite.</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Choisir un d&amp;ossier...</translation>
    </message>
    <message>
        <source>Choose Fi&amp;le...</source>
        <translation>Choisir un &amp;fichier...</translation>
    </message>
    <message>
        <source>&amp;Diary to import:</source>
        <translation>&amp;Journal à importer :</translation>
    </message>
    <message>
        <source>Find out from what it holds</source>
        <translation>Déduire de son contenu</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Forma&amp;t :</translation>
    </message>
    <message>
        <source>Choose a folder or a file to see what it holds.</source>
        <translation>Choisissez un dossier ou un fichier pour voir ce qu’il contient.</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Ce que ferait l’import</translation>
    </message>
    <message>
        <source>What cannot be &amp;read:</source>
        <translation>Ce qui ne peut pas être &amp;lu :</translation>
    </message>
    <message>
        <source>What cannot be read</source>
        <translation>Ce qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The diary&apos;s folder</source>
        <translation>Dossier du journal</translation>
    </message>
    <message>
        <source>The diary&apos;s export</source>
        <translation>Export du journal</translation>
    </message>
    <message>
        <source>Diary exports (*.json *.zip *.txt);;All files (*)</source>
        <translation>Exports de journal (*.json *.zip *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This is no diary Quillary can import.</source>
        <translation>Ce n’est pas un journal que Quillary sait importer.</translation>
    </message>
    <message>
        <source>%1: nothing of this can be imported. %2</source>
        <extracomment>%1 is the other program&apos;s name, %2 why its diary cannot be read.</extracomment>
        <translation>%1 : rien de ceci ne peut être importé. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n dates with something new</source>
        <extracomment>%1 is the other program&apos;s name; %n how many dates its diary has that are new here.</extracomment>
        <translation>
            <numerusform>%1 : %n date avec du nouveau</numerusform>
            <numerusform>%1 : %n dates avec du nouveau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries, %1 added to entries you have</source>
        <extracomment>%n is how many new entries the import makes, %1 how many entries it adds to.</extracomment>
        <translation>
            <numerusform>%n nouvelle entrée, %1 entrées existantes complétées</numerusform>
            <numerusform>%n nouvelles entrées, %1 entrées existantes complétées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imported before, left out</source>
        <extracomment>%n is how many entries of the other diary an earlier import brought in already.</extracomment>
        <translation>
            <numerusform>%n déjà importée, laissée de côté</numerusform>
            <numerusform>%n déjà importées, laissées de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in %1 since imported: added again after the day&apos;s text, marked</source>
        <extracomment>%n is how many entries of the other diary changed in the other program (%1) since an earlier import brought them in.</extracomment>
        <translation>
            <numerusform>%n modifiée dans %1 depuis l’import : ajoutée de nouveau après le texte du jour, marquée</numerusform>
            <numerusform>%n modifiées dans %1 depuis l’import : ajoutées de nouveau après le texte du jour, marquées</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing new to import.</source>
        <translation>Il n’y a rien de nouveau à importer.</translation>
    </message>
    <message>
        <source>Everything it holds can be read.</source>
        <translation>Tout son contenu peut être lu.</translation>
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
    <name>TManageTemplatesForm</name>
    <message>
        <source>Manage Templates</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>&amp;Templates:</source>
        <translation>&amp;Modèles :</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>New days start &amp;from:</source>
        <translation>Les nouveaux jours partent &amp;de :</translation>
    </message>
    <message>
        <source>New days start from</source>
        <translation>Les nouveaux jours partent de</translation>
    </message>
    <message>
        <source>A new day&apos;s page shows the template filled in; nothing is saved until you write on it.</source>
        <translation>La page d’un nouveau jour montre le modèle rempli ; rien n’est enregistré tant que vous n’y écrivez pas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>(no template)</source>
        <translation>(aucun modèle)</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>Supprimer le modèle %1 ?</translation>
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
    <name>TRestoreBackupForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Snapshots are turned off ([Backups] Keep=0 in QY.INI). Restoring one of those below replaces every entry with the snapshot&apos;s.</source>
        <translation>Les sauvegardes sont désactivées ([Backups] Keep=0 dans QY.INI). Restaurer l’une de celles ci-dessous remplace chaque entrée par celle de la sauvegarde.</translation>
    </message>
    <message>
        <source>Quillary! keeps a snapshot of the diary each day it starts and at each password change (the last %1). Restoring one replaces every entry with the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <extracomment>%1 is how many snapshots are kept.</extracomment>
        <translation>Quillary! fait une sauvegarde du journal chaque jour où il démarre et à chaque changement de mot de passe (il garde les %1 dernières). En restaurer une remplace chaque entrée par celle de la sauvegarde ; le journal tel qu’il est maintenant est d’abord gardé dans une nouvelle sauvegarde.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>(in the diary folder)</source>
        <translation>(dans le dossier du journal)</translation>
    </message>
    <message>
        <source>There is no snapshot yet.</source>
        <translation>Il n’y a pas encore de sauvegarde.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>TShowOpeningMessage</name>
    <message>
        <source>Quillary! is intended solely for your personal recreational use. Please do not rely on it for critical data storage.</source>
        <translation>Quillary! est destiné uniquement à votre usage personnel de loisir. Ne comptez pas sur lui pour conserver des données importantes.</translation>
    </message>
    <message>
        <source>While Quillary! makes every attempt to keep the data safe, we cannot prevent data damage from such things as power failures, hard drive crashes, etc.</source>
        <translation>Quillary! fait tout pour garder les données en sécurité, mais nous ne pouvons pas empêcher qu’elles soient endommagées par une coupure de courant, une panne de disque dur, etc.</translation>
    </message>
    <message>
        <source>Therefore, it is up to you to ensure that you make frequent backups of all files in the %1 subdirectory, as well as the QY.INI file.</source>
        <extracomment>%1 is the folder of the diary&apos;s entries.</extracomment>
        <translation>Il vous appartient donc de faire souvent des sauvegardes de tous les fichiers du sous-dossier %1, ainsi que du fichier QY.INI.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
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
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>L&apos;entrée du %1 n&apos;a pas pu être lue</translation>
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
