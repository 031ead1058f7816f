<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <source>Unable to rename %1: %2</source>
        <translation>No se puede cambiar el nombre de %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a journal of this version</source>
        <translation>%1 no es un registro de esta versión</translation>
    </message>
    <message>
        <source>Unable to make the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 no se ha vuelto a cifrar: %2</translation>
    </message>
    <message>
        <source>the snapshot %1 is gone or holds no Entries folder; nothing was changed</source>
        <translation>la copia de seguridad %1 ya no existe o no contiene la carpeta Entries; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>the snapshot %1 holds no QY.INI; nothing was changed</source>
        <translation>la copia de seguridad %1 no contiene QY.INI; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>the snapshot %1 holds %2 of the %3 files it was made with; nothing was changed</source>
        <translation>la copia de seguridad %1 solo contiene %2 de los %3 archivos con que se creó; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>the copy of %1 is not whole (%2 of %3 files); nothing was changed</source>
        <translation>la copia de %1 está incompleta (%2 de %3 archivos); no se ha cambiado nada</translation>
    </message>
    <message>
        <source>before the password change</source>
        <translation>antes del cambio de contraseña</translation>
    </message>
    <message>
        <source>after the password change</source>
        <translation>después del cambio de contraseña</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>antes de una restauración</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillary [--home DIR] COMMAND ...
       quillary [-iconic]                 open the diary&apos;s window</source>
        <extracomment>The command line&apos;s --help: the options and the words in capitals stay as they are.</extracomment>
        <translation>Uso: quillary [--home DIR] COMMAND ...
     quillary [-iconic]                   abre la ventana del diario</translation>
    </message>
    <message>
        <source>Commands that only read the diary (they may run while the window is open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Órdenes que solo leen el diario (pueden ejecutarse con la ventana abierta):</translation>
    </message>
    <message>
        <source>  search [--whole-words] TEXT   every entry holding TEXT: yyyy-mm-dd&lt;TAB&gt;a line around it</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search [--whole-words] TEXT   cada entrada que contiene TEXT: yyyy-mm-dd&lt;TAB&gt;una línea a su
                                alrededor</translation>
    </message>
    <message>
        <source>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                every entry holding all the tags NAME (and TEXT, when
                                given), as search prints them: the line around TEXT, or
                                around the first tag</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  search --tag NAME [--tag NAME] [[--whole-words] TEXT]
                                cada entrada con todas las etiquetas NAME (y con TEXT, si se
                                da), mostrada como la muestra search: la línea alrededor de
                                TEXT o de la primera etiqueta</translation>
    </message>
    <message>
        <source>  tags                          every tag written in the entries (a word written with #):
                                #tag&lt;TAB&gt;its entries&lt;TAB&gt;the date of its last (yyyy-mm-dd),
                                the most used first, then by name</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  tags                          cada etiqueta escrita en las entradas (una palabra escrita con
                                #): #etiqueta&lt;TAB&gt;sus entradas&lt;TAB&gt;la fecha de la última
                                (yyyy-mm-dd), las más usadas primero, luego por nombre</translation>
    </message>
    <message>
        <source>  show [--all] DATE             the text of the entry of DATE (--all: and of its
                                other versions, each under a line naming it)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  show [--all] DATE             el texto de la entrada de DATE (--all: y el de sus otras
                                versiones, cada una bajo una línea que la nombra)</translation>
    </message>
    <message>
        <source>  list [FROM [TO]]              the dates that have entries</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list [FROM [TO]]              las fechas que tienen entradas</translation>
    </message>
    <message>
        <source>  list --tag NAME [--tag NAME] [FROM [TO]]
                                the dates of the entries holding all the tags NAME</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --tag NAME [--tag NAME] [FROM [TO]]
                                las fechas de las entradas con todas las etiquetas NAME</translation>
    </message>
    <message>
        <source>  list --conflicts              the other versions sync engines kept beside entries
                                (search looks in them too)</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  list --conflicts              las otras versiones que los programas de sincronización
                                dejaron junto a las entradas (search también busca en ellas)</translation>
    </message>
    <message>
        <source>  onthisday [DATE]              the entries of DATE&apos;s day in earlier years (default:
                                today), newest first: yyyy-mm-dd&lt;TAB&gt;N years ago&lt;TAB&gt;its
                                first line; 29 February shows on 28 February of other
                                years</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  onthisday [DATE]              las entradas del día de DATE en años anteriores (por defecto:
                                hoy), las más recientes primero: yyyy-mm-dd&lt;TAB&gt;hace N
                                años&lt;TAB&gt;su primera línea; el 29 de febrero aparece el 28 de
                                febrero de los demás años</translation>
    </message>
    <message>
        <source>  stats [--year YYYY]           the diary&apos;s figures, one &quot;name: value&quot; a line: entries,
                                words (and in each year), words per entry, the longest
                                and the current run of days written, the month and
                                weekday written most, the first and last entry; with
                                --year, of that year&apos;s entries only</source>
        <extracomment>The command line&apos;s --help: the command, its options and the words in capitals stay as they are; the description begins in column 33, and so do its further lines.</extracomment>
        <translation>  stats [--year YYYY]           las cifras del diario, un «nombre: valor» por línea: entradas,
                                palabras (también por año), palabras por entrada, la racha más
                                larga y la actual de días escritos, el mes y el día de la
                                semana con más escritura, la primera y la última entrada; con
                                --year, solo de las entradas de ese año</translation>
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
                                escribe entradas en DIR como yyyymmdd.RTF (como la exportación
                                de la ventana), como texto UTF-8 yyyymmdd.txt, como notas
                                diarias de Markdown yyyy-mm-dd.md con las imágenes en
                                attachments/, como un libro HTML Diary.html o como un diario
                                de jrnl journal.txt; un DIR que no existe se crea</translation>
    </message>
    <message>
        <source>A command that writes the diary (it refuses while the window has the diary open):</source>
        <extracomment>The command line&apos;s --help: a heading above the commands.</extracomment>
        <translation>Una orden que escribe en el diario (se niega mientras la ventana tiene el diario abierto):</translation>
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
                                trae el diario de otro programa: una carpeta de datos de
                                RedNotebook, una exportación JSON, un archivo o una carpeta de
                                jrnl, una exportación JSON de Day One (.zip), una exportación
                                JSON de Mini Diary o una carpeta de notas diarias de Markdown
                                (YYYY-MM-DD.md); sin --from, el formato se deduce de PATH.
                                Muestra lo que encuentra; --dry-run se detiene ahí. Antes se
                                hace una copia de seguridad, y una segunda importación de la
                                misma fuente no añade nada</translation>
    </message>
    <message>
        <source>Dates are written 2024-03-05. The diary is the one of --home DIR, else QUILLARY_HOME, else
the one the window opens. With a password, it is read from the terminal (or from the first
line of standard input when that is no terminal).</source>
        <extracomment>The command line&apos;s --help: --home, DIR and QUILLARY_HOME stay as they are.</extracomment>
        <translation>Las fechas se escriben 2024-03-05. El diario es el de --home DIR, si no el de QUILLARY_HOME,
si no el que abre la ventana. Si tiene contraseña, se lee del terminal (o de la primera línea
de la entrada estándar cuando esta no es un terminal).</translation>
    </message>
    <message>
        <source>  --help       this text
  --version    the program&apos;s version</source>
        <extracomment>The command line&apos;s --help: the options stay as they are.</extracomment>
        <translation>  --help       este texto
  --version    la versión del programa</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 nothing found (search, tags, list --tag, onthisday, stats), no such entry (show)
or nothing new to import, 2 wrong password, unreadable diary, an entry not read (stats,
tags: the figures are without it) or not written, 64 wrong arguments, 66 a PATH to import
that holds no diary Quillary reads (or more than an import reads, or a zip bomb), 73 an export folder that is not there and cannot be
made, 75 the diary open in the window (import).</source>
        <extracomment>The command line&apos;s --help: the numbers are the program&apos;s exit status, and the words in parentheses and capitals name its commands and arguments.</extracomment>
        <translation>Código de salida: 0 hecho, 1 nada encontrado (search, tags, list --tag, onthisday, stats), no
hay tal entrada (show) o nada nuevo que importar, 2 contraseña incorrecta, diario ilegible,
una entrada no leída (stats, tags: las cifras son sin ella) o no escrita, 64 argumentos
incorrectos, 66 un PATH que importar que no contiene ningún diario que Quillary lea (o más de
lo que lee una importación, o una bomba zip), 73 una carpeta de exportación que no existe y no
se puede crear, 75 el diario abierto en la ventana (import).</translation>
    </message>
    <message>
        <source>Password: </source>
        <extracomment>The command line&apos;s prompt for the diary&apos;s password (or passphrase).</extracomment>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>a change of the diary&apos;s password is unfinished; start the window once to complete it</source>
        <translation>un cambio de la contraseña del diario quedó sin terminar; abre la ventana una vez para completarlo</translation>
    </message>
    <message>
        <source>cannot open the diary: %1</source>
        <translation>no se puede abrir el diario: %1</translation>
    </message>
    <message>
        <source>cannot open the diary: %1. Start the window once to take the settings back; nothing was written</source>
        <translation>no se puede abrir el diario: %1. Abre la ventana una vez para recuperar los ajustes; no se ha escrito nada</translation>
    </message>
    <message>
        <source>wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s</source>
        <translation>contraseña incorrecta, o los ajustes de clave de QY.INI (OpsLimit, MemLimit) no coinciden con los del programa</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>--tag needs a NAME</source>
        <translation>--tag necesita un NAME</translation>
    </message>
    <message>
        <source>%1 is no tag: a tag is one word of letters, digits, - and _, with a letter</source>
        <translation>%1 no es una etiqueta: una etiqueta es una palabra de letras, cifras, - y _, con al menos una letra</translation>
    </message>
    <message>
        <source>search needs one TEXT</source>
        <translation>search necesita un solo TEXT</translation>
    </message>
    <message>
        <source>show needs one DATE, as 2024-03-05</source>
        <translation>show necesita una sola DATE, como 2024-03-05</translation>
    </message>
    <message>
        <source>no entry for %1</source>
        <translation>no hay entrada el %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>--- %1 (set aside, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above a version of the day that was set aside: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (apartada, %2)</translation>
    </message>
    <message>
        <source>--- %1 (other version, %2)</source>
        <extracomment>The line of &quot;show --all&quot; above another version of the day: its file, and where and when it was saved.</extracomment>
        <translation>--- %1 (otra versión, %2)</translation>
    </message>
    <message>
        <source>list --conflicts takes nothing more</source>
        <translation>list --conflicts no admite nada más</translation>
    </message>
    <message>
        <source>list takes at most FROM and TO</source>
        <translation>list admite como mucho FROM y TO</translation>
    </message>
    <message>
        <source>FROM is no date as 2024-03-05</source>
        <translation>FROM no es una fecha como 2024-03-05</translation>
    </message>
    <message>
        <source>TO is no date as 2024-03-05</source>
        <translation>TO no es una fecha como 2024-03-05</translation>
    </message>
    <message>
        <source>tags takes nothing more</source>
        <translation>tags no admite nada más</translation>
    </message>
    <message>
        <source>%1 needs a DATE, as 2024-03-05</source>
        <translation>%1 necesita una DATE, como 2024-03-05</translation>
    </message>
    <message>
        <source>--format is rtf, txt, md, html or jrnl</source>
        <translation>--format es rtf, txt, md, html o jrnl</translation>
    </message>
    <message>
        <source>export does not know %1</source>
        <translation>export no conoce %1</translation>
    </message>
    <message>
        <source>export needs a DIR</source>
        <translation>export necesita un DIR</translation>
    </message>
    <message>
        <source>%1 is no folder and cannot be made one</source>
        <translation>%1 no es una carpeta y no se puede crear como tal</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written to %1</source>
        <translation>
            <numerusform>%n entrada escrita en %1</numerusform>
            <numerusform>%n entradas escritas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>onthisday takes at most a DATE, as 2024-03-05</source>
        <translation>onthisday admite como mucho una DATE, como 2024-03-05</translation>
    </message>
    <message>
        <source>stats takes only --year YYYY, as --year 2024</source>
        <translation>stats solo admite --year YYYY, como --year 2024</translation>
    </message>
    <message>
        <source>--from is rednotebook, jrnl, dayone, minidiary or markdown</source>
        <translation>--from es rednotebook, jrnl, dayone, minidiary o markdown</translation>
    </message>
    <message>
        <source>import does not know %1</source>
        <translation>import no conoce %1</translation>
    </message>
    <message>
        <source>import needs a PATH</source>
        <translation>import necesita un PATH</translation>
    </message>
    <message>
        <source>the diary is open in Quillary&apos;s window; close it (or use File &gt; Import Diary... there) and import again</source>
        <translation>el diario está abierto en la ventana de Quillary; ciérrala (o usa allí Archivo &gt; Importar diario...) e importa de nuevo</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; no se ha importado nada</translation>
    </message>
    <message>
        <source>nothing was imported: the diary as it is could not be kept in a snapshot first: %1</source>
        <translation>no se ha importado nada: no se pudo guardar antes el diario tal como está en una copia de seguridad: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries written</source>
        <translation>
            <numerusform>%n entrada escrita</numerusform>
            <numerusform>%n entradas escritas</numerusform>
        </translation>
    </message>
    <message>
        <source>--home needs a DIR</source>
        <translation>--home necesita un DIR</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no COMMAND</source>
        <translation>falta COMMAND</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>QUILLRY.DBF has no DATE field or no ENTRY memo.</source>
        <translation>QUILLRY.DBF no tiene el campo DATE o el memo ENTRY.</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Procesando la entrada del %1</translation>
    </message>
    <message>
        <source>Encrypting entry for %1</source>
        <translation>Cifrando la entrada del %1</translation>
    </message>
    <message>
        <source>The folder Entries could not be made.</source>
        <translation>No se ha podido crear la carpeta Entries.</translation>
    </message>
    <message>
        <source>Old file format detected. Would you like to<byte value="xd"/>convert to the new file format now? (Press No<byte value="xd"/>if you wish to make backups of your datafiles<byte value="xd"/>first)</source>
        <translation>Se ha detectado el formato de archivo antiguo. ¿Quieres convertirlo ahora al formato nuevo? (Pulsa No si antes quieres hacer copias de seguridad de tus archivos de datos.)</translation>
    </message>
    <message>
        <source>The old diary could not be converted: %1 Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.</source>
        <translation>No se ha podido convertir el diario antiguo: %1 No se ha convertido nada; QUILLRY.DBF y QUILLRY.FPT no han cambiado.</translation>
    </message>
</context>
<context>
    <name>ConvertNotify</name>
    <message>
        <source>Converting to new Quillary! file format....</source>
        <translation>Convirtiendo al nuevo formato de archivo de Quillary!...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Input file does not exist.</source>
        <translation>El archivo de entrada no existe.</translation>
    </message>
    <message>
        <source>InputFile and OutputFile must be different files.</source>
        <translation>El archivo de entrada y el de salida deben ser distintos.</translation>
    </message>
</context>
<context>
    <name>DateFormats</name>
    <message>
        <source>dddd, mmmm d, yyyy</source>
        <extracomment>The pattern of the date above each page, in printed headings and lists of snapshots: dddd the weekday, d the day, mmmm the month&apos;s name, yyyy the year; &apos;text&apos; in quotes as it is.</extracomment>
        <translation>dddd, d &apos;de&apos; mmmm &apos;de&apos; yyyy</translation>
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
        <translation>texto sin formato</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>notas diarias en Markdown</translation>
    </message>
    <message>
        <source>one HTML book</source>
        <translation>un libro HTML</translation>
    </message>
    <message>
        <source>a jrnl journal</source>
        <translation>un diario de jrnl</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>DiaryImport</name>
    <message>
        <source>The record of imports %1 cannot be read: %2</source>
        <translation>No se puede leer el registro de importaciones %1: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, left out</source>
        <translation>%1: más de %2 MB, se omite</translation>
    </message>
    <message>
        <source>%1: no picture Quillary can read</source>
        <translation>%1: no es una imagen que Quillary pueda leer</translation>
    </message>
    <message>
        <source>%1: something other than an entry has its name; left out</source>
        <translation>%1: algo que no es una entrada tiene ese nombre; se omite</translation>
    </message>
    <message>
        <source>source: %1 (%2)</source>
        <extracomment>A line of the import&apos;s preview: the path and the name of the program whose diary it is.</extracomment>
        <translation>origen: %1 (%2)</translation>
    </message>
    <message>
        <source>dates: %1</source>
        <translation>fechas: %1</translation>
    </message>
    <message>
        <source>new entries: %1</source>
        <translation>entradas nuevas: %1</translation>
    </message>
    <message>
        <source>added to existing entries: %1</source>
        <translation>añadido a entradas existentes: %1</translation>
    </message>
    <message>
        <source>pictures: %1</source>
        <translation>imágenes: %1</translation>
    </message>
    <message>
        <source>already imported: %1</source>
        <translation>ya importadas: %1</translation>
    </message>
    <message>
        <source>changed since imported: %1</source>
        <translation>cambiadas desde la importación: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se pueden leer: %1</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; no se importó nada</translation>
    </message>
    <message>
        <source>%1 changed since the preview; left out</source>
        <translation>%1 cambió desde la vista previa; se omite</translation>
    </message>
</context>
<context>
    <name>DiaryKey</name>
    <message>
        <source>the encryption library could not be set up</source>
        <translation>no se ha podido iniciar la biblioteca de cifrado</translation>
    </message>
    <message>
        <source>the key could not be derived (not enough memory for %1 MB?)</source>
        <translation>no se ha podido derivar la clave (¿falta memoria para %1 MB?)</translation>
    </message>
    <message>
        <source>the passphrase is wrong</source>
        <translation>la frase de contraseña es incorrecta</translation>
    </message>
    <message>
        <source>the diary is strongly encrypted and its key is not at hand</source>
        <translation>el diario usa cifrado fuerte y su clave no está disponible</translation>
    </message>
    <message>
        <source>it is sealed under another password (strong encryption) than the diary&apos;s</source>
        <translation>el archivo está cifrado con una contraseña (cifrado fuerte) distinta de la del diario</translation>
    </message>
    <message>
        <source>it is sealed under another password, or it is no entry</source>
        <translation>el archivo está cifrado con otra contraseña o no es una entrada</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s, or damaged</source>
        <translation>el archivo está cifrado con una contraseña distinta de la del diario o está dañado</translation>
    </message>
    <message>
        <source>it is sealed under another passphrase than the diary&apos;s (an earlier one), or it was damaged or altered, or it belongs to another date</source>
        <translation>el archivo está cifrado con una frase de contraseña distinta de la del diario (una anterior), o se ha dañado o alterado, o pertenece a otra fecha</translation>
    </message>
    <message>
        <source>it is not strongly encrypted like the rest of the diary</source>
        <translation>el archivo no usa cifrado fuerte como el resto del diario</translation>
    </message>
    <message>
        <source>QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! does not know</source>
        <translation>QY.INI pide un método de cifrado (Cipher=%1) que esta versión de Quillary! no conoce</translation>
    </message>
    <message>
        <source>QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond what Quillary! writes (at most %3 and %4): the file was changed, and the diary&apos;s key is not derived with it</source>
        <translation>QY.INI pide una derivación de clave (OpsLimit=%1, MemLimit=%2) muy por encima de lo que escribe Quillary! (como máximo %3 y %4): el archivo se ha modificado y la clave del diario no se deriva con esos valores</translation>
    </message>
    <message>
        <source>the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit or Check is missing or not valid), so the diary&apos;s key cannot be made</source>
        <translation>la sección [Security] de QY.INI está dañada (falta Salt, OpsLimit, MemLimit o Check, o no es válido), así que no se puede crear la clave del diario</translation>
    </message>
</context>
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>No se pudo leer la entrada</translation>
    </message>
</context>
<context>
    <name>EarlierEntries</name>
    <message numerus="yes">
        <source>%n file(s) arrived in the Entries folder as plain text, written where the diary had no password yet: %1. They are sealed under the diary&apos;s password now.</source>
        <translation>
            <numerusform>%n archivo ha llegado sin cifrar a la carpeta Entries, escrito donde el diario aún no tenía contraseña: %1. Ahora está cifrado con la contraseña del diario.</numerusform>
            <numerusform>%n archivos han llegado sin cifrar a la carpeta Entries, escritos donde el diario aún no tenía contraseña: %1. Ahora están cifrados con la contraseña del diario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the Entries folder were written under an earlier password of the diary, on a machine that was away while it changed: %1. Please enter that earlier password and press OK to bring them in under the present one; Close %2</source>
        <extracomment>%2 tells what the Close button then does (&quot;leaves them as they are; ...&quot;)</extracomment>
        <translation>
            <numerusform>%n archivo de la carpeta Entries se escribió con una contraseña anterior del diario, en un equipo que no estaba conectado durante el cambio: %1. Escribe esa contraseña anterior y pulsa Aceptar para pasarlo a la contraseña actual; «Cerrar» %2</numerusform>
            <numerusform>%n archivos de la carpeta Entries se escribieron con una contraseña anterior del diario, en un equipo que no estaba conectado durante el cambio: %1. Escribe esa contraseña anterior y pulsa Aceptar para pasarlos a la contraseña actual; «Cerrar» %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierKeys</name>
    <message>
        <source>%1 was not sealed under the diary&apos;s password: %2</source>
        <translation>%1 no se ha cifrado con la contraseña del diario: %2</translation>
    </message>
</context>
<context>
    <name>EntryBatch</name>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>No se ha escrito %1: %2.</translation>
    </message>
</context>
<context>
    <name>EntryFiles</name>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>No se puede abrir %1: %2. Quillary! deja el archivo como está.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>No se ha escrito %1: %2.</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>EntryManifest</name>
    <message>
        <source>%1 was not written: the diary&apos;s key is not at hand.</source>
        <translation>No se ha escrito %1: la clave del diario no está disponible.</translation>
    </message>
    <message>
        <source>%1 (an older version put back)</source>
        <translation>%1 (se ha vuelto a poner una versión anterior)</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (entrada sustituida)</translation>
    </message>
    <message>
        <source>%1 (deleted)</source>
        <translation>%1 (entrada eliminada)</translation>
    </message>
    <message>
        <source>the record of %1 (put back)</source>
        <translation>el registro de %1 (repuesto)</translation>
    </message>
    <message>
        <source>the record of %1 (deleted)</source>
        <translation>el registro de %1 (eliminado)</translation>
    </message>
    <message>
        <source>the record of %1 (altered)</source>
        <translation>el registro de %1 (alterado)</translation>
    </message>
    <message>
        <source>%1 (a file no record knows, not under the diary&apos;s password)</source>
        <translation>%1 (un archivo que ningún registro conoce, no cifrado con la contraseña del diario)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <extracomment>A list of changes found, and how many more were found</extracomment>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Changed outside Quillary!: %1. If you did not do this, compare with a backup.</source>
        <translation>Cambios fuera de Quillary!: %1. Si no los has hecho tú, compara con una copia de seguridad.</translation>
    </message>
    <message>
        <source>Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you did not do this, compare with a backup.</source>
        <extracomment>The date and time this computer last wrote in the diary, and a list of the changes found</extracomment>
        <translation>Cambios fuera de Quillary! desde que escribió aquí por última vez, el %1 a las %2: %3. Si no los has hecho tú, compara con una copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>EntrySearch</name>
    <message>
        <source>The entry could not be read</source>
        <translation>No se pudo leer la entrada</translation>
    </message>
</context>
<context>
    <name>EntryVersions</name>
    <message>
        <source>saved on %1 at %2</source>
        <extracomment>Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>guardada el %1 a las %2</translation>
    </message>
    <message>
        <source>saved on %1 on %2 at %3</source>
        <extracomment>The name of the other computer, the date (14 Dec 2026) and the time (09:30)</extracomment>
        <translation>guardada en %1 el %2 a las %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>No se puede abrir %1: %2. Quillary! deja el archivo como está.</translation>
    </message>
    <message>
        <source>%1 could not be set aside: no free name</source>
        <translation>No se ha podido apartar %1: no hay ningún nombre libre</translation>
    </message>
    <message>
        <source>%1 could not be set aside: %2</source>
        <translation>No se ha podido apartar %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportRecord</name>
    <message>
        <source>it was damaged or altered</source>
        <translation>el archivo se ha dañado o alterado</translation>
    </message>
    <message>
        <source>it is sealed under another password than the diary&apos;s</source>
        <translation>el archivo está cifrado con una contraseña distinta de la del diario</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>la clave del diario no está disponible</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 no se ha vuelto a cifrar: %2</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>%1: entry %2 has no creation date</source>
        <translation>%1: la entrada %2 no tiene fecha de creación</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing</source>
        <translation>%1: falta la foto %2 del %3</translation>
    </message>
    <message>
        <source>%1: %2 %3; nothing of it is imported</source>
        <translation>%1: %2 %3; no se importa nada</translation>
    </message>
    <message>
        <source>%1: its journals unpack to %2 MB, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: sus diarios ocupan %2 MB descomprimidos, más de los %3 MB que lee una importación; no se importa nada</translation>
    </message>
    <message>
        <source>%1: holds no journal (.json)</source>
        <translation>%1: no contiene ningún diario (.json)</translation>
    </message>
    <message>
        <source>%1: the photo %2 of %3 is missing from the zip</source>
        <translation>%1: falta la foto %2 del %3 en el zip</translation>
    </message>
    <message>
        <source>Markdown notes</source>
        <translation>Notas de Markdown</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: no se encontró</translation>
    </message>
    <message>
        <source>%1: %2 is read from a folder</source>
        <translation>%1: %2 se lee de una carpeta</translation>
    </message>
    <message>
        <source>%1: %2 is read from a file</source>
        <translation>%1: %2 se lee de un archivo</translation>
    </message>
    <message>
        <source>%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or Markdown notes)</source>
        <translation>%1: no es un diario que Quillary conozca (RedNotebook, jrnl, Day One, Mini Diary o notas de Markdown)</translation>
    </message>
    <message>
        <source>%1: entry %2 has no date as 2024-03-05</source>
        <translation>%1: la entrada %2 no tiene una fecha como 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is dated otherwise than [2024-03-05 09:30] (jrnl&apos;s timeformat &quot;%Y-%m-%d %H:%M&quot;); the entry is left out</source>
        <translation>%1: línea %2: «%3» tiene otra fecha que [2024-03-05 09:30] (timeformat de jrnl «%Y-%m-%d %H:%M»); se omite la entrada</translation>
    </message>
    <message>
        <source>%1: line %2 belongs to no entry</source>
        <translation>%1: la línea %2 no pertenece a ninguna entrada</translation>
    </message>
    <message>
        <source>%1: line %2: no date and time as [2024-03-05 09:30]</source>
        <translation>%1: línea %2: no hay fecha y hora como [2024-03-05 09:30]</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no date as 2024-03-05</source>
        <translation>%1: «%2» no es una fecha como 2024-03-05</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message>
        <source>%1: cut short or damaged (a quoted text or a day does not end); RedNotebook would not open it, and none of its days is imported</source>
        <translation>%1: incompleto o dañado (un texto entre comillas o un día no termina); RedNotebook no lo abriría, y no se importa ninguno de sus días</translation>
    </message>
    <message>
        <source>%1: line %2: no day of %3-%4</source>
        <translation>%1: línea %2: no es un día de %3-%4</translation>
    </message>
    <message>
        <source>%1: larger than 64 MB, left out</source>
        <translation>%1: más de 64 MB, se omite</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1 (Windows-1252)</source>
        <translation>%1: no es UTF-8; se lee como Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>%1: not UTF-8; read as Latin-1</source>
        <translation>%1: no es UTF-8; se lee como Latin-1</translation>
    </message>
    <message>
        <source>%1: at byte %2: %3</source>
        <translation>%1: en el byte %2: %3</translation>
    </message>
    <message>
        <source>%1: holds %2 MB to read, more than the %3 MB an import reads; nothing of it is imported</source>
        <translation>%1: contiene %2 MB para leer, más de los %3 MB que lee una importación; no se importa nada</translation>
    </message>
    <message>
        <source>%1: the picture %2 of %3 is missing</source>
        <translation>%1: falta la imagen %2 del %3</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>larger than %1 MB, left out</source>
        <translation>más de %1 MB, se omite</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>unpacks to %1 MB from %2 KB, more than %3 times its size: a zip bomb, not read</source>
        <translation>ocupa %1 MB descomprimido a partir de %2 KB, más de %3 veces su tamaño: una bomba zip, no se lee</translation>
    </message>
    <message>
        <source>%1 is not in %2</source>
        <translation>%1 no está en %2</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>IniConflicts</name>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI no indica cifrado fuerte, pero las entradas del diario usan cifrado fuerte: sus ajustes se han eliminado o cambiado fuera de Quillary!</translation>
    </message>
    <message>
        <source>QY.INI names no password, but the diary&apos;s entries are enciphered under one: its settings were removed or changed outside Quillary!</source>
        <translation>QY.INI no indica ninguna contraseña, pero las entradas del diario están cifradas con una: sus ajustes se han eliminado o cambiado fuera de Quillary!</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>la copia de seguridad del %1</translation>
    </message>
    <message>
        <source>QY.INI names no strong encryption, but the diary&apos;s entries are strongly encrypted: its settings were removed or changed outside Quillary!. No copy of them was found, so the diary opens read-only.</source>
        <translation>QY.INI no indica cifrado fuerte, pero las entradas del diario usan cifrado fuerte: sus ajustes se han eliminado o cambiado fuera de Quillary!. No se ha encontrado ninguna copia, así que el diario se abre en modo de solo lectura.</translation>
    </message>
    <message>
        <source>QY.INI lost the diary&apos;s strong encryption settings; %1 still holds them. Please enter the diary&apos;s passphrase and press OK to take them back; Close opens the diary read-only.</source>
        <translation>QY.INI ha perdido los ajustes de cifrado fuerte del diario; %1 aún los contiene. Escribe la frase de contraseña del diario y pulsa Aceptar para recuperarlos; «Cerrar» abre el diario en modo de solo lectura.</translation>
    </message>
    <message>
        <source>%1, a copy of QY.INI that a sync tool kept, names another password than QY.INI. The entries are not sealed under it, so Quillary! keeps QY.INI&apos;s and leaves the copy as it is.</source>
        <translation>%1, una copia de QY.INI que guardó un programa de sincronización, indica una contraseña distinta de la de QY.INI. Las entradas no están cifradas con ella, así que Quillary! conserva la de QY.INI y deja la copia como está.</translation>
    </message>
    <message>
        <source>strong encryption</source>
        <extracomment>Fills %1 of &quot;The entries are sealed under %1 that QY.INI lost ...&quot;</extracomment>
        <translation>un cifrado fuerte</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>una contraseña</translation>
    </message>
    <message>
        <source>The entries are sealed under %1 that QY.INI lost when two machines changed it at once; %2 still holds it. Take it back from there? Its password is asked first.</source>
        <translation>Las entradas están cifradas con %1; QY.INI perdió ese ajuste cuando dos equipos lo modificaron a la vez, y %2 aún lo conserva. ¿Recuperarlo de ahí? Primero se te pedirá la contraseña.</translation>
    </message>
    <message>
        <source>Please enter the password the diary&apos;s entries are sealed under (kept in %1) and press OK.</source>
        <translation>Escribe la contraseña con la que están cifradas las entradas del diario (guardada en %1) y pulsa Aceptar.</translation>
    </message>
    <message>
        <source>QY.INI names the diary&apos;s password again, as %1 kept it.</source>
        <translation>QY.INI vuelve a indicar la contraseña del diario, tal como la guardaba %1.</translation>
    </message>
    <message>
        <source>%1 was not merged into QY.INI: %2</source>
        <translation>%1 no se ha combinado con QY.INI: %2</translation>
    </message>
    <message>
        <source>%1 is merged into QY.INI, but it stays in the diary folder: %2</source>
        <translation>%1 se ha combinado con QY.INI, pero sigue en la carpeta del diario: %2</translation>
    </message>
    <message>
        <source>QY.INI was changed on two machines at once. From the other machine&apos;s version (%1) came in: %2. Where both had a setting, QY.INI&apos;s stays. The copy is kept in %3.</source>
        <translation>QY.INI se modificó en dos equipos a la vez. De la versión del otro equipo (%1) se ha incorporado: %2. Donde ambos tenían un ajuste, se mantiene el de QY.INI. La copia se guarda en %3.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1, because it cannot be read (%2)</source>
        <translation>No se puede escribir en %1 porque no se puede leer (%2)</translation>
    </message>
</context>
<context>
    <name>KeySettings</name>
    <message>
        <source>The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed outside Quillary. The passphrase was not tried; put those values back in the [Security] section of QY.INI.</source>
        <translation>Los ajustes de clave de QY.INI (OpsLimit=%1, MemLimit=%2) difieren de los que se usaron para cifrar el diario (OpsLimit=%3, MemLimit=%4, tal como los guarda %5): se cambiaron fuera de Quillary. No se ha probado la frase de contraseña; vuelve a poner esos valores en la sección [Security] de QY.INI.</translation>
    </message>
</context>
<context>
    <name>MachineFolders</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>OpeningPassword</name>
    <message>
        <source>Quillary! cannot open the diary: %1.</source>
        <translation>Quillary! no puede abrir el diario: %1.</translation>
    </message>
    <message>
        <source>Quillary! - Password Required</source>
        <translation>Quillary! - Contraseña necesaria</translation>
    </message>
    <message>
        <source>Please enter your password and press OK</source>
        <translation>Escribe tu contraseña y pulsa Aceptar</translation>
    </message>
    <message>
        <source>Opening the diary...</source>
        <translation>Abriendo el diario...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) were lowered since the diary was encrypted.</source>
        <translation>Lo siento, la contraseña no es correcta, o los ajustes de clave de QY.INI (OpsLimit, MemLimit) se han reducido desde que se cifró el diario.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ from the program&apos;s: they are higher than Quillary! writes.</source>
        <translation>Lo siento, la contraseña no es correcta, o los ajustes de clave de QY.INI (OpsLimit, MemLimit) difieren de los del programa: son más altos que los que escribe Quillary!.</translation>
    </message>
    <message>
        <source>Sorry, that is the wrong password</source>
        <translation>Lo siento, la contraseña no es correcta</translation>
    </message>
</context>
<context>
    <name>ParagraphUnits</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>El número es demasiado grande</translation>
    </message>
</context>
<context>
    <name>PassphraseStrength</name>
    <message>
        <source>Weak: a common word or pattern, among the first a guesser tries</source>
        <translation>Débil: una palabra o un patrón común, de lo primero que se prueba al adivinar</translation>
    </message>
    <message>
        <source>Too short: at least 8 characters</source>
        <translation>Demasiado corta: al menos 8 caracteres</translation>
    </message>
    <message>
        <source>Fair: several unrelated words make it much harder to guess</source>
        <translation>Aceptable: varias palabras sin relación la hacen mucho más difícil de adivinar</translation>
    </message>
    <message>
        <source>Good: long, and no common word</source>
        <translation>Buena: larga y sin palabras comunes</translation>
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
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>%1 could not be renamed to %2</source>
        <translation>No se ha podido cambiar el nombre de %1 a %2</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>No se ha podido eliminar %1</translation>
    </message>
    <message>
        <source>QY.INI could not be written</source>
        <translation>No se ha podido escribir QY.INI</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>No se ha podido eliminar %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1, a version another machine sent during the change, could not be kept</source>
        <translation>No se ha podido conservar %1, una versión que otro equipo envió durante el cambio</translation>
    </message>
    <message>
        <source>%1 keeps changing; the change was stopped</source>
        <translation>%1 no deja de cambiar; se ha detenido el cambio</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: the entry is missing  in the Entries folder</source>
        <translation>el cambio de contraseña de %1 no ha terminado: falta la entrada en la carpeta Entries</translation>
    </message>
    <message>
        <source>the password change of %1 is not complete: %2 remain in the Entries folder</source>
        <translation>el cambio de contraseña de %1 no ha terminado: quedan %2 en la carpeta Entries</translation>
    </message>
    <message>
        <source>the diary&apos;s key is not at hand</source>
        <translation>la clave del diario no está disponible</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Move it out of the Entries folder and try again</source>
        <translation>No se ha podido leer %1: %2. Sácalo de la carpeta Entries y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>%1 was not sealed anew: %2</source>
        <translation>%1 no se ha vuelto a cifrar: %2</translation>
    </message>
    <message>
        <source>The snapshots could not all be sealed under the new password: %1</source>
        <translation>No se han podido cifrar todas las copias de seguridad con la nueva contraseña: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>Why a password change did not happen: &quot;The password was not changed, because %1.&quot;</extracomment>
        <translation>se ha interrumpido</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Set Up Password</source>
        <translation>Configurar la contraseña</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>(maximum 8 chars - A-Z, 0-9 and spaces)</source>
        <translation>(máximo 8 caracteres: A-Z, 0-9 y espacios)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Strong encryption</source>
        <translation>Cifrado fuerte</translation>
    </message>
    <message>
        <source>Older versions of Quillary cannot open a diary with strong encryption.</source>
        <translation>Las versiones anteriores de Quillary no pueden abrir un diario con cifrado fuerte.</translation>
    </message>
    <message>
        <source>Without strong encryption the password only keeps casual readers out and lets older versions of Quillary open the diary; it does not stop anyone who tries to read it. For privacy, choose strong encryption.</source>
        <translation>Sin cifrado fuerte, la contraseña solo frena a los curiosos y permite que versiones anteriores de Quillary abran el diario; no detiene a quien intente leerlo de verdad. Para proteger tu privacidad, elige el cifrado fuerte.</translation>
    </message>
    <message>
        <source>Processing new password:</source>
        <translation>Procesando la contraseña nueva:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear (no password)</source>
        <translation>Borrar (sin contraseña)</translation>
    </message>
    <message>
        <source>(at least 8 characters of any kind)</source>
        <translation>(al menos 8 caracteres de cualquier tipo)</translation>
    </message>
    <message>
        <source>Valid password characters are A-Z, 0-9 and spaces</source>
        <translation>Los caracteres válidos de la contraseña son A-Z, 0-9 y espacios</translation>
    </message>
    <message>
        <source>Previous password is required</source>
        <translation>Hace falta la contraseña anterior</translation>
    </message>
    <message>
        <source>Previous password is incorrect</source>
        <translation>La contraseña anterior no es correcta</translation>
    </message>
    <message>
        <source>Type the new password, or choose Clear to remove the password.</source>
        <translation>Escribe la contraseña nueva o elige «Borrar» para quitar la contraseña.</translation>
    </message>
    <message>
        <source>Move from strong encryption to the compatible password? The compatible cipher keeps casual readers out, but anyone who tries can break it in moments.</source>
        <translation>¿Pasar del cifrado fuerte a la contraseña compatible? El cifrado compatible frena a los curiosos, pero cualquiera que lo intente puede romperlo en un momento.</translation>
    </message>
    <message>
        <source>A passphrase for strong encryption has 8 to 1,024 characters.</source>
        <translation>Una frase de contraseña para el cifrado fuerte tiene entre 8 y 1024 caracteres.</translation>
    </message>
    <message>
        <source>The passphrase and its confirmation differ.</source>
        <translation>La frase de contraseña y su confirmación no coinciden.</translation>
    </message>
    <message>
        <source>Strong encryption could not be set up, because %1. Nothing was changed.</source>
        <translation>No se ha podido activar el cifrado fuerte porque %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Remove strong encryption? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>¿Quitar el cifrado fuerte? Cada entrada se guardará como texto sin cifrar que podrá leer cualquiera que abra la carpeta del diario.</translation>
    </message>
    <message>
        <source>Remove the password? Every entry is then stored as plain text that anyone who can open the diary&apos;s folder can read.</source>
        <translation>¿Quitar la contraseña? Cada entrada se guardará como texto sin cifrar que podrá leer cualquiera que abra la carpeta del diario.</translation>
    </message>
    <message>
        <source>leaves them aside, as they are, and changes the password of every other entry.</source>
        <extracomment>Ends a message after &quot;Close&quot;: what the Close button then does</extracomment>
        <translation>los deja aparte, tal como están, y cambia la contraseña de todas las demás entradas.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left aside as they are, under the earlier password they were written with: %1. Each start names them again.</source>
        <translation>
            <numerusform>%n archivo se ha dejado aparte tal como está, con la contraseña anterior con que se escribió: %1. Cada inicio lo volverá a indicar.</numerusform>
            <numerusform>%n archivos se han dejado aparte tal como están, con la contraseña anterior con que se escribieron: %1. Cada inicio los volverá a indicar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) arrived from another machine during the password change. Nothing of them is lost: they are kept as other versions of their days, offered beside the entries: %1</source>
        <translation>
            <numerusform>%n archivo ha llegado de otro equipo durante el cambio de contraseña. No se pierde nada: se guarda como otra versión de su día, que se ofrece junto a las entradas: %1</numerusform>
            <numerusform>%n archivos han llegado de otro equipo durante el cambio de contraseña. No se pierde nada: se guardan como otras versiones de sus días, que se ofrecen junto a las entradas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Strong encryption is on. Be sure to remember your passphrase: without it no one can open the diary, Quillary! included.</source>
        <translation>El cifrado fuerte está activado. No olvides tu frase de contraseña: sin ella nadie puede abrir el diario, ni siquiera Quillary!.</translation>
    </message>
    <message>
        <source>Password cleared. No password now required.</source>
        <translation>Contraseña borrada. Ya no hace falta contraseña.</translation>
    </message>
    <message>
        <source>Be sure to write down your new password: %1</source>
        <translation>No olvides apuntar tu contraseña nueva: %1</translation>
    </message>
    <message>
        <source>The password was not changed, because %1. Every entry and QY.INI keep the previous password.</source>
        <translation>No se ha cambiado la contraseña porque %1. Todas las entradas y QY.INI conservan la contraseña anterior.</translation>
    </message>
    <message>
        <source>The password change stopped, because %1, and could not be undone now. Quillary! closes; when it starts again it finishes or undoes the change, so that every entry has one password.</source>
        <translation>El cambio de contraseña se ha detenido porque %1, y no se ha podido deshacer ahora. Quillary! se cerrará; al volver a iniciarse terminará o deshará el cambio, para que todas las entradas tengan una sola contraseña.</translation>
    </message>
</context>
<context>
    <name>PasswordWarning</name>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>There is a slight chance that things beyond our control could cause damage to your datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not enough disk space, etc).</source>
        <translation>Existe una pequeña posibilidad de que algo ajeno a nuestro control dañe tus archivos de datos durante esta operación (disco duro averiado, subida de tensión, corte de luz, falta de espacio en disco, etc.).</translation>
    </message>
    <message>
        <source>Please verify that you have made backups of the following files before continuing:</source>
        <translation>Antes de continuar, comprueba que has hecho copias de seguridad de los siguientes archivos:</translation>
    </message>
    <message>
        <source>-QY.INI (found in the diary&apos;s directory, %1)</source>
        <translation>-QY.INI (en la carpeta del diario, %1)</translation>
    </message>
    <message>
        <source>-All files with the .QYE extension, in the %1 subdirectory (these are your Quillary entries)</source>
        <translation>-Todos los archivos con la extensión .QYE, en la subcarpeta %1 (son tus entradas de Quillary)</translation>
    </message>
    <message>
        <source>Copying them to another directory, or to a USB stick or other removable media is recommended. Should datafile damage occur, you can then simply copy these files back into their original directories.</source>
        <translation>Se recomienda copiarlos a otra carpeta, a una memoria USB o a otro medio extraíble. Si algún archivo se daña, bastará con volver a copiarlos a sus carpetas originales.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture this program can read.</source>
        <translation>%1 no es una imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 by %3 pixels; the largest picture is 8000 by 8000 pixels.</source>
        <translation>%1 es demasiado grande: %2 × %3 píxeles; la imagen más grande es de 8000 × 8000 píxeles.</translation>
    </message>
</context>
<context>
    <name>Presence</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The diary is also open on %1 since %2: changes made on both at once are kept side by side.</source>
        <translation>El diario también está abierto en %1 desde %2: los cambios hechos a la vez en ambos se guardan uno junto a otro.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillary! cannot open the diary: %1</source>
        <translation>Quillary! no puede abrir el diario: %1</translation>
    </message>
    <message>
        <source>Quillary! is already running</source>
        <translation>Quillary! ya se está ejecutando</translation>
    </message>
    <message numerus="yes">
        <source>Quillary! moved %n file(s) that an older version kept for itself out of the diary folder, into %1. Nothing was deleted.</source>
        <translation>
            <numerusform>Quillary! ha movido %n archivo que una versión anterior guardaba para sí fuera de la carpeta del diario, a %1. No se ha borrado nada.</numerusform>
            <numerusform>Quillary! ha movido %n archivos que una versión anterior guardaba para sí fuera de la carpeta del diario, a %1. No se ha borrado nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A restore that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Se ha completado una restauración que se interrumpió. %n archivo que llegó de otro equipo mientras tanto se guarda como otra versión: %1</numerusform>
            <numerusform>Se ha completado una restauración que se interrumpió. %n archivos que llegaron de otro equipo mientras tanto se guardan como otras versiones: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A password change that was interrupted is complete. %n file(s) that arrived from another machine during it are kept as other versions: %1</source>
        <translation>
            <numerusform>Se ha completado un cambio de contraseña que se interrumpió. %n archivo que llegó de otro equipo mientras tanto se guarda como otra versión: %1</numerusform>
            <numerusform>Se ha completado un cambio de contraseña que se interrumpió. %n archivos que llegaron de otro equipo mientras tanto se guardan como otras versiones: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is in a Syncthing folder: Quillary! added the files each machine keeps for itself to %1, so that they are not synced.</source>
        <translation>El diario está en una carpeta de Syncthing: Quillary! ha añadido a %1 los archivos que cada equipo guarda para sí, para que no se sincronicen.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>El diario está abierto en solo lectura: QY.INI ha perdido sus ajustes de cifrado fuerte.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1</source>
        <translation>No se pudo hacer la copia de seguridad de hoy del diario: %1</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>a file of that name is in the way</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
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
        <translation>No hay ningún nombre libre para otra versión de %1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF groups are nested more than %1 levels deep.</source>
        <translation>Los grupos RTF están anidados a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <source>The data is not an RTF document.</source>
        <translation>Los datos no son un documento RTF.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>No se puede escribir en %1: es un enlace simbólico, y Quillary! no escribe a través de enlaces dentro del diario</translation>
    </message>
    <message>
        <source>Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write through links in the diary</source>
        <translation>No se puede escribir en %1: la carpeta %2 es un enlace simbólico, y Quillary! no escribe a través de enlaces dentro del diario</translation>
    </message>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>No se puede escribir en %1: no es un archivo</translation>
    </message>
    <message>
        <source>Unable to write to %1: another version of it arrived meanwhile and could not be kept beside it; it is left as it is</source>
        <translation>No se puede escribir en %1: mientras tanto ha llegado otra versión que no se ha podido conservar a su lado; el archivo se queda como está</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Unable to delete %1: another version of it arrived meanwhile and could not be kept; it is left as it is</source>
        <translation>No se puede eliminar %1: mientras tanto ha llegado otra versión que no se ha podido conservar; el archivo se queda como está</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file</source>
        <translation>No se puede abrir %1: no es un archivo</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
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
        <translation>Símbolo %1 de %2</translation>
    </message>
</context>
<context>
    <name>SyncIgnore</name>
    <message>
        <source>Unable to write to %1: it is not a file</source>
        <translation>No se puede escribir en %1: no es un archivo</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB</source>
        <translation>No se puede leer %1: ocupa más de 1 MiB</translation>
    </message>
</context>
<context>
    <name>TAcropSpell</name>
    <message>
        <source>%1 is too large to be a word list</source>
        <translation>%1 es demasiado grande para ser una lista de palabras</translation>
    </message>
    <message>
        <source>%1 is not a list of words</source>
        <translation>%1 no es una lista de palabras</translation>
    </message>
    <message>
        <source>No spelling dictionary at %1</source>
        <translation>No hay ningún diccionario ortográfico en %1</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s name for a screen reader: a month&apos;s name and its year (&quot;December 2026&quot;).</extracomment>
        <translation>%1 de %2</translation>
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
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the list of the first ten phrases, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare Versions</source>
        <translation>Comparar versiones</translation>
    </message>
    <message>
        <source>Keep &amp;this one</source>
        <translation>Conservar &amp;esta</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Conservar la &amp;otra</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>Conservar &amp;ambas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Only in this version: %1.</source>
        <translation>Solo en esta versión: %1.</translation>
    </message>
    <message>
        <source>Only in the other version: %1.</source>
        <translation>Solo en la otra versión: %1.</translation>
    </message>
    <message>
        <source>These versions are too long to mark their differences.</source>
        <translation>Estas versiones son demasiado largas para marcar sus diferencias.</translation>
    </message>
    <message>
        <source>The two versions hold the same words.</source>
        <translation>Las dos versiones tienen las mismas palabras.</translation>
    </message>
    <message>
        <source>Words only this version has: %1. Words only the other has: %2. They are marked in each.</source>
        <extracomment>%1 and %2 are numbers of words.</extracomment>
        <translation>Palabras solo de esta versión: %1. Palabras solo de la otra: %2. Están marcadas en cada una.</translation>
    </message>
    <message>
        <source>The other version changed on disk and was read again. </source>
        <extracomment>Comes before the sentence that counts the words only one version has; ends with a space.</extracomment>
        <translation>La otra versión ha cambiado en el disco y se ha vuelto a leer. </translation>
    </message>
    <message>
        <source>The other version changed on disk and can no longer be read: nothing is settled from this window.</source>
        <translation>La otra versión ha cambiado en el disco y ya no se puede leer: desde esta ventana no se resuelve nada.</translation>
    </message>
</context>
<context>
    <name>TConfigurationInfo</name>
    <message>
        <source>Configuration Information</source>
        <translation>Información de configuración</translation>
    </message>
    <message>
        <source>The information below helps technical support answer your questions. Copy to Clipboard copies it, so that you can paste it (Ctrl+V) into an e-mail; Save As... keeps it in a text file.</source>
        <translation>La información de abajo ayuda al soporte técnico a responder tus preguntas. «Copiar al portapapeles» la copia para que puedas pegarla (Ctrl+V) en un correo electrónico; «Guardar como...» la guarda en un archivo de texto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text files (*.TXT)</source>
        <translation>Archivos de texto (*.TXT)</translation>
    </message>
    <message>
        <source>Information copied to the clipboard</source>
        <translation>Información copiada al portapapeles</translation>
    </message>
    <message>
        <source>Information was saved as: %1</source>
        <translation>La información se guardó como: %1</translation>
    </message>
</context>
<context>
    <name>TDateRangeOptions</name>
    <message>
        <source>Print current entry only</source>
        <translation>Imprimir solo la entrada actual</translation>
    </message>
    <message>
        <source>Print all entries</source>
        <translation>Imprimir todas las entradas</translation>
    </message>
    <message>
        <source>Print range of dates</source>
        <translation>Imprimir un intervalo de fechas</translation>
    </message>
    <message>
        <source>Export current entry only</source>
        <translation>Exportar solo la entrada actual</translation>
    </message>
    <message>
        <source>Export all entries</source>
        <translation>Exportar todas las entradas</translation>
    </message>
    <message>
        <source>Export range of dates</source>
        <translation>Exportar un intervalo de fechas</translation>
    </message>
    <message>
        <source>%1 current entry only</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: solo la entrada actual</translation>
    </message>
    <message>
        <source>%1 all entries</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: todas las entradas</translation>
    </message>
    <message>
        <source>%1 range of dates</source>
        <extracomment>%1 is the dialog&apos;s verb (&quot;Print&quot;).</extracomment>
        <translation>%1: intervalo de fechas</translation>
    </message>
    <message>
        <source>Print only the currntly showing entry</source>
        <translation>Imprimir solo la entrada que se muestra</translation>
    </message>
    <message>
        <source>Print only the currently showing entry</source>
        <translation>Imprimir solo la entrada que se muestra</translation>
    </message>
    <message>
        <source>Print all diary entries</source>
        <translation>Imprimir todas las entradas del diario</translation>
    </message>
    <message>
        <source>Print diary entries that fall between a starting 
and ending date</source>
        <translation>Imprimir las entradas entre una fecha inicial 
y una final</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Print diary entries starting with this date</source>
        <translation>Imprimir las entradas desde esta fecha</translation>
    </message>
    <message>
        <source>Select the starting date from a calendar</source>
        <translation>Elegir la fecha inicial en un calendario</translation>
    </message>
    <message>
        <source>Starting date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Starting date from a calendar</source>
        <translation>Fecha inicial desde un calendario</translation>
    </message>
    <message>
        <source>Ending Date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Print diary entries up to and including this date</source>
        <translation>Imprimir las entradas hasta esta fecha, incluida</translation>
    </message>
    <message>
        <source>Select the ending date from a calendar</source>
        <translation>Elegir la fecha final en un calendario</translation>
    </message>
    <message>
        <source>Ending date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Ending date from a calendar</source>
        <translation>Fecha final desde un calendario</translation>
    </message>
    <message>
        <source>(use: %1)</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;).</extracomment>
        <translation>(formato: %1)</translation>
    </message>
    <message>
        <source>Write dates like %1</source>
        <translation>Escribe las fechas así: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please use the date format %1
   Example: %2</source>
        <extracomment>%1 is the pattern of a short date (&quot;M/d/yyyy&quot;), %2 today&apos;s date written so.</extracomment>
        <translation>Usa el formato de fecha %1
   Ejemplo: %2</translation>
    </message>
</context>
<context>
    <name>TDateSelector</name>
    <message>
        <source>Select Date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>has an entry</source>
        <extracomment>Said of a day of the calendar after its date.</extracomment>
        <translation>tiene entrada</translation>
    </message>
    <message>
        <source>has another version to settle</source>
        <extracomment>Said of a day of the calendar after its date: a sync engine&apos;s conflict copy waits.</extracomment>
        <translation>tiene otra versión pendiente</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the notes said of a day.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Year-</source>
        <extracomment>The buttons under the calendar: five share its width.</extracomment>
        <translation>Año-</translation>
    </message>
    <message>
        <source>Show the previous year</source>
        <translation>Mostrar el año anterior</translation>
    </message>
    <message>
        <source>Month-</source>
        <translation>Mes-</translation>
    </message>
    <message>
        <source>Show the previous month</source>
        <translation>Mostrar el mes anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Show today&apos;s date</source>
        <translation>Mostrar la fecha de hoy</translation>
    </message>
    <message>
        <source>Month+</source>
        <translation>Mes+</translation>
    </message>
    <message>
        <source>Show the next month</source>
        <translation>Mostrar el mes siguiente</translation>
    </message>
    <message>
        <source>Year+</source>
        <translation>Año+</translation>
    </message>
    <message>
        <source>Show the next year</source>
        <translation>Mostrar el año siguiente</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <translation>&amp;Tal día como hoy</translation>
    </message>
    <message>
        <source>The entries of this day in earlier years</source>
        <translation>Las entradas de este día en años anteriores</translation>
    </message>
    <message>
        <source>A red square: the day has an entry.</source>
        <translation>Un cuadrado rojo: el día tiene entrada.</translation>
    </message>
    <message>
        <source>A hollow square under it: the day also has another version to settle.</source>
        <translation>Un cuadrado hueco debajo: el día también tiene otra versión pendiente.</translation>
    </message>
    <message>
        <source>A # in the corner: %1.</source>
        <extracomment>%1 says which tags (&quot;tagged #walk&quot;).</extracomment>
        <translation>Un # en la esquina: %1.</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>that is no folder name</source>
        <translation>ese no es un nombre de carpeta</translation>
    </message>
    <message>
        <source>something of that name is there already</source>
        <translation>ya hay algo con ese nombre</translation>
    </message>
</context>
<context>
    <name>TEntryPrinting</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The printer could not start printing.</source>
        <translation>La impresora no pudo empezar a imprimir.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
</context>
<context>
    <name>TFindAllForm</name>
    <message>
        <source>%1 (other version)</source>
        <extracomment>A date whose entry&apos;s other version (a sync engine&apos;s conflict copy) holds the text.</extracomment>
        <translation>%1 (otra versión)</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Ninguna entrada</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Find All Entries Containing</source>
        <translation>Buscar en todas las entradas</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Palabras completas</translation>
    </message>
    <message>
        <source>&amp;Newest first</source>
        <translation>Más &amp;recientes primero</translation>
    </message>
    <message>
        <source>Entries found</source>
        <translation>Entradas encontradas</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Entry for %1 opened</source>
        <translation>Entrada del %1 abierta</translation>
    </message>
</context>
<context>
    <name>TFloatingPalette</name>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festividades</translation>
    </message>
    <message>
        <source>Miscellaneous #1</source>
        <translation>Varios #1</translation>
    </message>
    <message>
        <source>Miscellaneous #2</source>
        <translation>Varios #2</translation>
    </message>
    <message>
        <source>Bonus Icon Sets</source>
        <translation>Iconos extra</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>All Files (*.ICL *.DLL *.EXE *.ICO *.NIL)</source>
        <translation>Todos los archivos (*.ICL *.DLL *.EXE *.ICO *.NIL)</translation>
    </message>
    <message>
        <source>ICL Files (*.ICL)</source>
        <translation>Archivos ICL (*.ICL)</translation>
    </message>
    <message>
        <source>DLL Files (*.DLL)</source>
        <translation>Archivos DLL (*.DLL)</translation>
    </message>
    <message>
        <source>EXE Files (*.EXE)</source>
        <translation>Archivos EXE (*.EXE)</translation>
    </message>
    <message>
        <source>ICO Files (*.ICO)</source>
        <translation>Archivos ICO (*.ICO)</translation>
    </message>
    <message>
        <source>NIL Files (*.NIL)</source>
        <translation>Archivos NIL (*.NIL)</translation>
    </message>
    <message>
        <source>ICL and ICO Files (*.ICL *.ICO)</source>
        <translation>Archivos ICL e ICO (*.ICL *.ICO)</translation>
    </message>
    <message>
        <source>Drag and drop icons onto the diary entry.  Icons
will become part of the text.</source>
        <translation>Arrastra los iconos a la entrada del diario.
Pasarán a formar parte del texto.</translation>
    </message>
    <message>
        <source>No icons found in %1</source>
        <translation>No se encontraron iconos en %1</translation>
    </message>
    <message>
        <source>No Bonus Sets Found!<byte value="xd"/><byte value="xd"/>Bonus icon sets must be downloaded from<byte value="xd"/>the Quillary web site.<byte value="xd"/><byte value="xd"/>Click on Help &gt; Visit the Bonus Artwork Web Page</source>
        <translation>¡No se encontraron iconos extra!<byte value="xd"/><byte value="xd"/>Los iconos extra se descargan desde<byte value="xd"/>el sitio web de Quillary.<byte value="xd"/><byte value="xd"/>Haz clic en Ayuda &gt; Visitar la página de ilustraciones extra</translation>
    </message>
</context>
<context>
    <name>THeatMap</name>
    <message>
        <source>Days written in %1</source>
        <translation>Días escritos en %1</translation>
    </message>
    <message>
        <source>%1: no entry</source>
        <translation>%1: sin entrada</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln words</source>
        <extracomment>A day of the year&apos;s map and its entry&apos;s words.</extracomment>
        <translation>
            <numerusform>%1: %Ln palabra</numerusform>
            <numerusform>%1: %Ln palabras</numerusform>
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
        <translation>Ayuda de Quillary!</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>The help of Quillary! is not installed: its folder &quot;help&quot; is neither beside the program nor in ../share/quillary.</source>
        <translation>La ayuda de Quillary! no está instalada: su carpeta «help» no está junto al programa ni en ../share/quillary.</translation>
    </message>
    <message>
        <source>The help has no topic for context %1.</source>
        <translation>La ayuda no tiene ningún tema para el contexto %1.</translation>
    </message>
    <message>
        <source>The help topics have not been translated yet: they are shown in English.</source>
        <translation>Los temas de ayuda aún no están traducidos: se muestran en inglés.</translation>
    </message>
</context>
<context>
    <name>TIconListBox</name>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Icon %1 of %2, %3</source>
        <translation>Icono %1 de %2, %3</translation>
    </message>
</context>
<context>
    <name>TImageBrowser</name>
    <message>
        <source>Load Image File  </source>
        <extracomment>Title of the picture browser, which picks a picture to put into the entry.</extracomment>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Ruta:</translation>
    </message>
    <message>
        <source>Type a folder and press Enter</source>
        <translation>Escribe una carpeta y pulsa Intro</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Zoom (percent)</source>
        <translation>Zoom (porcentaje)</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>Error loading file!</source>
        <translation>¡Error al cargar el archivo!</translation>
    </message>
</context>
<context>
    <name>TImportDiaryForm</name>
    <message>
        <source>%1: nothing written in it, left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: no tiene nada escrito, se omite</translation>
    </message>
    <message>
        <source>%1: no date in its name (a daily note is named as 2024-03-05.md), left out</source>
        <extracomment>%1 is a note&apos;s file name.</extracomment>
        <translation>%1: no hay fecha en su nombre (una nota diaria se llama como 2024-03-05.md), se omite</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Importar diario</translation>
    </message>
    <message>
        <source>Bring in the diary of another program: a RedNotebook data folder, a jrnl export or journal, a Day One export (.zip), a Mini Diary export, or a folder of daily Markdown notes. Entries you have keep their text; what is imported is added after it.</source>
        <translation>Trae el diario de otro programa: una carpeta de datos de RedNotebook, una exportación o un diario de jrnl, una exportación de Day One (.zip), una exportación de Mini Diary o una carpeta de notas diarias de Markdown. Tus entradas conservan su texto; lo importado se añade a continuación.</translation>
    </message>
    <message>
        <source>Choose F&amp;older...</source>
        <translation>Elegir ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>Choose Fi&amp;le...</source>
        <translation>Elegir arc&amp;hivo...</translation>
    </message>
    <message>
        <source>&amp;Diary to import:</source>
        <translation>&amp;Diario que importar:</translation>
    </message>
    <message>
        <source>Find out from what it holds</source>
        <translation>Deducir de su contenido</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Choose a folder or a file to see what it holds.</source>
        <translation>Elige una carpeta o un archivo para ver lo que contiene.</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Lo que haría la importación</translation>
    </message>
    <message>
        <source>What cannot be &amp;read:</source>
        <translation>Lo que no se puede &amp;leer:</translation>
    </message>
    <message>
        <source>What cannot be read</source>
        <translation>Lo que no se puede leer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The diary&apos;s folder</source>
        <translation>Carpeta del diario</translation>
    </message>
    <message>
        <source>The diary&apos;s export</source>
        <translation>Exportación del diario</translation>
    </message>
    <message>
        <source>Diary exports (*.json *.zip *.txt);;All files (*)</source>
        <translation>Exportaciones de diario (*.json *.zip *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This is no diary Quillary can import.</source>
        <translation>No es un diario que Quillary pueda importar.</translation>
    </message>
    <message>
        <source>%1: nothing of this can be imported. %2</source>
        <extracomment>%1 is the other program&apos;s name, %2 why its diary cannot be read.</extracomment>
        <translation>%1: no se puede importar nada de esto. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n dates with something new</source>
        <extracomment>%1 is the other program&apos;s name; %n how many dates its diary has that are new here.</extracomment>
        <translation>
            <numerusform>%1: %n fecha con algo nuevo</numerusform>
            <numerusform>%1: %n fechas con algo nuevo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries, %1 added to entries you have</source>
        <extracomment>%n is how many new entries the import makes, %1 how many entries it adds to.</extracomment>
        <translation>
            <numerusform>%n entrada nueva, %1 entradas existentes ampliadas</numerusform>
            <numerusform>%n entradas nuevas, %1 entradas existentes ampliadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n imported before, left out</source>
        <extracomment>%n is how many entries of the other diary an earlier import brought in already.</extracomment>
        <translation>
            <numerusform>%n ya importada, se omite</numerusform>
            <numerusform>%n ya importadas, se omiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in %1 since imported: added again after the day&apos;s text, marked</source>
        <extracomment>%n is how many entries of the other diary changed in the other program (%1) since an earlier import brought them in.</extracomment>
        <translation>
            <numerusform>%n cambiada en %1 desde la importación: se añade otra vez tras el texto del día, marcada</numerusform>
            <numerusform>%n cambiadas en %1 desde la importación: se añaden otra vez tras el texto del día, marcadas</numerusform>
        </translation>
    </message>
    <message>
        <source>There is nothing new to import.</source>
        <translation>No hay nada nuevo que importar.</translation>
    </message>
    <message>
        <source>Everything it holds can be read.</source>
        <translation>Todo lo que contiene se puede leer.</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>Language and Spelling</source>
        <translation>Idioma y ortografía</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>Spelling dictionary</source>
        <translation>Diccionario ortográfico</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Idioma del programa:</translation>
    </message>
    <message>
        <source>&amp;Spelling dictionary:</source>
        <translation>&amp;Diccionario ortográfico:</translation>
    </message>
    <message>
        <source>These settings are kept on this computer only, and take effect the next time Quillary starts.</source>
        <translation>Estos ajustes se guardan solo en este ordenador y se aplicarán la próxima vez que se inicie Quillary.</translation>
    </message>
    <message>
        <source>Following the language</source>
        <translation>Según el idioma</translation>
    </message>
</context>
<context>
    <name>TLookForAll</name>
    <message>
        <source>Find text from any entry</source>
        <translation>Buscar texto en cualquier entrada</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;Idioma y ortografía...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <source>&amp;Prev</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sig&amp;uiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Úl&amp;timo</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Elegir una fecha</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
        <extracomment>The link under the date at start: today&apos;s day and month have entries in earlier years.</extracomment>
        <translation>
            <numerusform>Tal día como hoy: %n entrada de años anteriores</numerusform>
            <numerusform>Tal día como hoy: %n entradas de años anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>Entry for %1</source>
        <extracomment>The page&apos;s name for a screen reader; %1 is the date as the heading shows it.</extracomment>
        <translation>Entrada del %1</translation>
    </message>
    <message>
        <source>No entry yet</source>
        <translation>Todavía no hay entrada</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>The entry for %1 was not saved. %2</source>
        <translation>La entrada del %1 no se ha guardado. %2</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere while you were writing. Your version is saved in %2; the other version is kept in %3.</source>
        <translation>La entrada del %1 cambió en otro sitio mientras escribías. Tu versión se ha guardado en %2; la otra versión se conserva en %3.</translation>
    </message>
    <message>
        <source>The entry for %1 changed elsewhere before it was deleted. It is deleted as you asked; the other version is kept in %2.</source>
        <translation>La entrada del %1 cambió en otro sitio antes de borrarse. Se ha borrado como pediste; la otra versión se conserva en %2.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>¿Borrar esta entrada?</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Delete current entry</source>
        <translation>Borrar la entrada actual</translation>
    </message>
    <message>
        <source>Insert Page Break</source>
        <translation>Insertar salto de página</translation>
    </message>
    <message>
        <source>Paragraph properties</source>
        <translation>Propiedades del párrafo</translation>
    </message>
    <message>
        <source>Print diary entries</source>
        <translation>Imprimir entradas del diario</translation>
    </message>
    <message>
        <source>Paste an image into the text</source>
        <translation>Pegar una imagen en el texto</translation>
    </message>
    <message>
        <source>Paste a symbol into the text</source>
        <translation>Pegar un símbolo en el texto</translation>
    </message>
    <message>
        <source>Show Icon Tool</source>
        <translation>Mostrar iconos</translation>
    </message>
    <message>
        <source>Show/hide the icon palette</source>
        <translation>Mostrar u ocultar la paleta de iconos</translation>
    </message>
    <message>
        <source>Toggle word wrap off</source>
        <translation>Desactivar el ajuste de línea</translation>
    </message>
    <message>
        <source>Toggle word wrap on</source>
        <translation>Activar el ajuste de línea</translation>
    </message>
    <message>
        <source>%1 is not a file (it is a folder, a link to nothing or a device). Quillary! leaves it alone and shows no entry for this date.</source>
        <translation>%1 no es un archivo (es una carpeta, un enlace que no lleva a nada o un dispositivo). Quillary! lo deja tal cual y no muestra ninguna entrada para esta fecha.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 If it was written on another machine under an earlier password, or as plain text before the diary had one, the next start of Quillary! brings it in.</source>
        <extracomment>Shown on the page of an entry that cannot be read; %1 says why.</extracomment>
        <translation>%1 Si se escribió en otro equipo con una contraseña anterior, o como texto sin formato antes de que el diario tuviera una, el próximo inicio de Quillary! la incorporará.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; %1 is written once the new password is given.</source>
        <translation>La contraseña del diario se cambió en otro equipo; %1 se escribirá cuando introduzcas la nueva contraseña.</translation>
    </message>
    <message>
        <source>Saved, but the record of entries was not: %1</source>
        <translation>Guardado, pero el registro de entradas no: %1</translation>
    </message>
    <message>
        <source>This entry was removed on another machine; your writing is saved again.</source>
        <translation>Esta entrada se eliminó en otro equipo; tu texto se ha vuelto a guardar.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Processing entry for %1</source>
        <translation>Procesando la entrada del %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as Rich Text Format (RTF)
to directory: %1</source>
        <translation>
            <numerusform>%n archivo guardado como Rich Text Format (RTF)
en la carpeta: %1</numerusform>
            <numerusform>%n archivos guardados como Rich Text Format (RTF)
en la carpeta: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n entries as %1
in the file: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the file.</extracomment>
        <translation>
            <numerusform>%n entrada guardada como %1
en el archivo: %2</numerusform>
            <numerusform>%n entradas guardadas como %1
en el archivo: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) as %1
to directory: %2</source>
        <extracomment>%1 is the format&apos;s name, %2 the folder.</extracomment>
        <translation>
            <numerusform>%n archivo guardado como %1
en la carpeta: %2</numerusform>
            <numerusform>%n archivos guardados como %1
en la carpeta: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be written:
%1</source>
        <translation>
            <numerusform>No se pudo escribir %n archivo:
%1</numerusform>
            <numerusform>No se pudieron escribir %n archivos:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; nothing can be imported until the new password is given.</source>
        <translation>La contraseña del diario se cambió en otro equipo; no se puede importar nada hasta que introduzcas la nueva contraseña.</translation>
    </message>
    <message>
        <source>Nothing was imported: the diary as it is now could not be kept in a snapshot first. %1</source>
        <translation>No se importó nada: no se pudo guardar primero el diario tal como está en una copia de seguridad. %1</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Diary</source>
        <translation>Importar diario</translation>
    </message>
    <message>
        <source>Importing the entry for %1</source>
        <translation>Importando la entrada del %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
        <translation>
            <numerusform>Se importó %n fecha de %1.</numerusform>
            <numerusform>Se importaron %n fechas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped; importing again brings in the rest.</source>
        <translation>La importación se detuvo; si vuelves a importar, se traerá el resto.</translation>
    </message>
    <message>
        <source>File &gt; Restore from Backup undoes it (the snapshot &quot;%1&quot;).</source>
        <extracomment>%1 is the name of the snapshot made before the import, as the Restore from Backup window lists it.</extracomment>
        <translation>Archivo &gt; Restaurar copia de seguridad lo deshace (la copia «%1»).</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s) went wrong:
%1</source>
        <translation>
            <numerusform>Hubo %n problema:
%1</numerusform>
            <numerusform>Hubo %n problemas:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Select or Change Password</source>
        <translation>Elegir o cambiar la contraseña</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print to PDF...</source>
        <translation>Imprimir a PDF...</translation>
    </message>
    <message>
        <source>Export (RTF, Text, Markdown, HTML, jrnl)...</source>
        <translation>Exportar (RTF, texto, Markdown, HTML, jrnl)...</translation>
    </message>
    <message>
        <source>&amp;Import Diary...</source>
        <translation>&amp;Importar diario...</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Borrar la entrada</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Revisar la ortografía</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Revisar la ortografía al escribir</translation>
    </message>
    <message>
        <source>Insert Today&apos;s &amp;Date </source>
        <translation>Insertar la &amp;fecha de hoy</translation>
    </message>
    <message>
        <source>Insert Current Time</source>
        <translation>Insertar la hora actual</translation>
    </message>
    <message>
        <source>Insert Table...</source>
        <translation>Insertar tabla...</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>&amp;Wrap Text to fit Screen</source>
        <translation>&amp;Ajustar el texto a la ventana</translation>
    </message>
    <message>
        <source>Change Default Font</source>
        <translation>Cambiar la fuente predeterminada</translation>
    </message>
    <message>
        <source>Te&amp;mplates</source>
        <translation>&amp;Plantillas</translation>
    </message>
    <message>
        <source>Form&amp;at</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Ne&amp;grita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;ke-out</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>C&amp;entrar</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justificar</translation>
    </message>
    <message>
        <source>Bulle&amp;ts</source>
        <translation>&amp;Viñetas</translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation>Nu&amp;meración</translation>
    </message>
    <message>
        <source>&amp;Paragraph Properties...</source>
        <translation>&amp;Propiedades del párrafo...</translation>
    </message>
    <message>
        <source>Inser&amp;t</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Imagen...</translation>
    </message>
    <message>
        <source>&amp;Symbol...</source>
        <translation>&amp;Símbolo...</translation>
    </message>
    <message>
        <source>Show or Hide the &amp;Icon Tool</source>
        <translation>Mostrar u ocultar la paleta de i&amp;conos</translation>
    </message>
    <message>
        <source>Page &amp;Break</source>
        <translation>Salto de &amp;página</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Find in Current Entry</source>
        <translation>&amp;Buscar en esta entrada</translation>
    </message>
    <message>
        <source>&amp;Replace in Current Entry</source>
        <translation>&amp;Reemplazar en esta entrada</translation>
    </message>
    <message>
        <source>Find Any Entry Containing...</source>
        <translation>Buscar una entrada que contenga...</translation>
    </message>
    <message>
        <source>Find Next Entry Containing...</source>
        <translation>Buscar la siguiente entrada que contenga...</translation>
    </message>
    <message>
        <source>Find All Entries Containing...</source>
        <translation>Buscar todas las entradas que contengan...</translation>
    </message>
    <message>
        <source>&amp;On This Day...</source>
        <translation>&amp;Tal día como hoy...</translation>
    </message>
    <message>
        <source>Diary &amp;Statistics...</source>
        <translation>E&amp;stadísticas del diario...</translation>
    </message>
    <message>
        <source>&amp;Tags...</source>
        <translation>&amp;Etiquetas...</translation>
    </message>
    <message>
        <source>Days with Two Versions...</source>
        <translation>Días con dos versiones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Configuration Information</source>
        <translation>Información de configuración</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Visit Our Internet Website</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Visit the Bonus Artwork Web Page</source>
        <translation>Visitar la página de ilustraciones extra</translation>
    </message>
    <message>
        <source>Changing the password</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <source>No printers installed</source>
        <translation>No hay impresoras instaladas</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Saved as %1, each entry on pages of its own</source>
        <translation>Guardado como %1, cada entrada en sus propias páginas</translation>
    </message>
    <message>
        <source>No printers installed. Print to PDF instead?</source>
        <translation>No hay impresoras instaladas. ¿Imprimir a PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Writing not saved on this machine is sealed under the diary&apos;s previous password. Please enter that password and press OK to bring it back; Close leaves it for another time.</source>
        <translation>El texto sin guardar de este equipo está sellado con la contraseña anterior del diario. Introduce esa contraseña y pulsa Aceptar para recuperarlo; Cerrar lo deja para otro momento.</translation>
    </message>
    <message>
        <source>An earlier version of this entry was put back in place of the newest at %1; the newest may be in a snapshot (File &gt; Restore from Backup).</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>A las %1 se volvió a poner una versión anterior de esta entrada en lugar de la más reciente; la más reciente puede estar en una copia de seguridad (Archivo &gt; Restaurar copia de seguridad).</translation>
    </message>
    <message>
        <source>This day was settled otherwise on another machine at %1: its choice is the entry now, and the version kept here is set aside, listed on the bar.</source>
        <translation>Este día se resolvió de otra forma en otro equipo a las %1: su elección es ahora la entrada, y la versión conservada aquí queda apartada, en la lista de la barra.</translation>
    </message>
    <message>
        <source>This entry was changed on another machine at %1.</source>
        <translation>Esta entrada se modificó en otro equipo a las %1.</translation>
    </message>
    <message>
        <source>This entry was removed on another machine.</source>
        <translation>Esta entrada se eliminó en otro equipo.</translation>
    </message>
    <message>
        <source>Another program changed %1 since it was opened, and that version could not be kept: %2</source>
        <translation>Otro programa modificó %1 después de abrirse, y esa versión no se pudo conservar: %2</translation>
    </message>
    <message>
        <source>Restoring a snapshot</source>
        <extracomment>Begins a sentence: &quot;... changes every entry at once&quot;.</extracomment>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>The diary had no password when this snapshot was made. Restoring it takes today&apos;s password off: from now on the diary opens without one, as it did on %1. Restore it?</source>
        <translation>El diario no tenía contraseña cuando se hizo esta copia de seguridad. Restaurarla quita la contraseña actual: a partir de ahora el diario se abre sin contraseña, como el %1. ¿Restaurarla?</translation>
    </message>
    <message>
        <source>The diary had another password when this snapshot was made. Restoring it brings that password back as well: from now on the diary opens with the password it had on %1, not with today&apos;s. Restore it?</source>
        <translation>El diario tenía otra contraseña cuando se hizo esta copia de seguridad. Restaurarla también recupera esa contraseña: a partir de ahora el diario se abre con la contraseña que tenía el %1, no con la de hoy. ¿Restaurarla?</translation>
    </message>
    <message>
        <source>The snapshot of %1 cannot be restored: %2.</source>
        <translation>La copia de seguridad del %1 no se puede restaurar: %2.</translation>
    </message>
    <message>
        <source>Please enter the passphrase the diary had on %1 and press OK; Close restores nothing.</source>
        <translation>Introduce la frase de contraseña que tenía el diario el %1 y pulsa Aceptar; Cerrar no restaura nada.</translation>
    </message>
    <message>
        <source>Restore the diary as it was on %1? Every entry is replaced by the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <translation>¿Restaurar el diario tal como estaba el %1? Cada entrada se sustituye por la de la copia de seguridad; antes, el diario tal como está ahora se guarda en una nueva copia de seguridad.</translation>
    </message>
    <message>
        <source>Nothing was restored: the diary as it is now could not be kept first. %1</source>
        <translation>No se restauró nada: no se pudo guardar primero el diario tal como está. %1</translation>
    </message>
    <message>
        <source>The snapshot of %1 was not restored: %2</source>
        <translation>La copia de seguridad del %1 no se restauró: %2</translation>
    </message>
    <message>
        <source>The diary is as it was on %1. Snapshots are off, so the entries as they were are kept in %2.</source>
        <translation>El diario está como estaba el %1. Las copias de seguridad están desactivadas, así que las entradas tal como estaban se conservan en %2.</translation>
    </message>
    <message numerus="yes">
        <source>The diary is as it was on %1. %n file(s) arrived from another machine during the restore and are kept as other versions: %2</source>
        <extracomment>%1 is the snapshot&apos;s date and time, %2 the files&apos; names.</extracomment>
        <translation>
            <numerusform>El diario está como estaba el %1. Durante la restauración llegó %n archivo de otro equipo, que se conserva como otra versión: %2</numerusform>
            <numerusform>El diario está como estaba el %1. Durante la restauración llegaron %n archivos de otro equipo, que se conservan como otras versiones: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is as it was on %1.</source>
        <translation>El diario está como estaba el %1.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>These entries could not be read and were not searched: %1. %2</source>
        <extracomment>%1 lists the dates, %2 says why the first could not be read.</extracomment>
        <translation>Estas entradas no se pudieron leer y no se buscó en ellas: %1. %2</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>No hay coincidencias</translation>
    </message>
    <message>
        <source>Found in the other version of this day: Compare on the bar shows it.</source>
        <translation>Encontrado en la otra versión de este día: «Comparar» en la barra la muestra.</translation>
    </message>
    <message>
        <source>Terminating Quillary!</source>
        <translation>Cerrando Quillary!</translation>
    </message>
    <message>
        <source>Quillary recovered writing for %1 that was not saved. Save keeps it; Cancel returns to the entry as it was stored.</source>
        <translation>Quillary ha recuperado texto sin guardar del %1. Guardar lo conserva; Cancelar vuelve a la entrada tal como estaba guardada.</translation>
    </message>
    <message>
        <source>Writing not saved was recovered for %1 as well: it is shown when you open that date.</source>
        <translation>También se recuperó texto sin guardar del %1: se muestra cuando abres esa fecha.</translation>
    </message>
    <message>
        <source>Quillary Bonus Art Web Page</source>
        <translation>Ilustraciones extra de Quillary</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The diary is open on %1 as well. %2 changes every entry at once: close Quillary! on %1 first and wait until the sync tool has carried every change across, then try again.</source>
        <extracomment>%1 is the other machine&apos;s name, %2 the command (&quot;Changing the password&quot;).</extracomment>
        <translation>El diario también está abierto en %1. %2 modifica todas las entradas a la vez: cierra primero Quillary! en %1 y espera a que el programa de sincronización haya transmitido todos los cambios; luego vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>QY.INI no longer names the strong encryption the entries are under: it was changed outside Quillary!. Write the settings back from this window&apos;s key? No keeps the diary read-only.</source>
        <translation>QY.INI ya no indica el cifrado fuerte de las entradas: se modificó fuera de Quillary!. ¿Volver a escribir la configuración con la clave de esta ventana? No deja el diario en solo lectura.</translation>
    </message>
    <message>
        <source>The diary&apos;s strong encryption settings are back in QY.INI.</source>
        <translation>La configuración de cifrado fuerte del diario vuelve a estar en QY.INI.</translation>
    </message>
    <message>
        <source>The diary is open read-only: QY.INI lost its strong encryption settings.</source>
        <translation>El diario está abierto en solo lectura: QY.INI perdió su configuración de cifrado fuerte.</translation>
    </message>
    <message>
        <source>QY.INI was changed on another machine and its password section cannot be used: %1. Quillary! ends without writing anything.</source>
        <translation>QY.INI se modificó en otro equipo y su sección de contraseña no se puede usar: %1. Quillary! se cierra sin escribir nada.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was removed on another machine: its entries are kept without a password from now on. Go on without a password? No ends Quillary! without writing anything.</source>
        <translation>La contraseña del diario se eliminó en otro equipo: a partir de ahora sus entradas se guardan sin contraseña. ¿Continuar sin contraseña? No cierra Quillary! sin escribir nada.</translation>
    </message>
    <message>
        <source>The diary&apos;s passphrase was changed on another machine. Please enter the new passphrase and press OK; Close ends Quillary! without writing anything.</source>
        <translation>La frase de contraseña del diario se cambió en otro equipo. Introduce la nueva frase de contraseña y pulsa Aceptar; Cerrar cierra Quillary! sin escribir nada.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine. Please enter the new password and press OK; Close ends Quillary! without writing anything.</source>
        <translation>La contraseña del diario se cambió en otro equipo. Introduce la nueva contraseña y pulsa Aceptar; Cerrar cierra Quillary! sin escribir nada.</translation>
    </message>
    <message>
        <source>The diary&apos;s password was changed on another machine; this window uses the new one.</source>
        <translation>La contraseña del diario se cambió en otro equipo; esta ventana usa la nueva.</translation>
    </message>
    <message numerus="yes">
        <source>The diary&apos;s password was changed on another machine; this window uses the new one, and %n file(s) written here meanwhile are sealed under it.</source>
        <translation>
            <numerusform>La contraseña del diario se cambió en otro equipo; esta ventana usa la nueva, y %n archivo escrito aquí mientras tanto queda sellado con ella.</numerusform>
            <numerusform>La contraseña del diario se cambió en otro equipo; esta ventana usa la nueva, y %n archivos escritos aquí mientras tanto quedan sellados con ella.</numerusform>
        </translation>
    </message>
    <message>
        <source>leaves them as they are; each start names them again.</source>
        <extracomment>Ends the question for an earlier password at start, after &quot;Close&quot;: what the Close button does.</extracomment>
        <translation>los deja como están; cada inicio los vuelve a mencionar.</translation>
    </message>
    <message>
        <source>The diary is open read-only: %1</source>
        <translation>El diario está abierto en solo lectura: %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <extracomment>A template&apos;s item in Edit &gt; Templates; %1 is its name.</extracomment>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>No templates yet</source>
        <translation>Todavía no hay plantillas</translation>
    </message>
    <message>
        <source>&amp;Save Page as Template...</source>
        <translation>&amp;Guardar la página como plantilla...</translation>
    </message>
    <message>
        <source>&amp;Manage Templates...</source>
        <translation>&amp;Administrar plantillas...</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <translation>No se puede leer la plantilla %1: %2</translation>
    </message>
    <message>
        <source>Save Page as Template</source>
        <translation>Guardar la página como plantilla</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nombre de la plantilla:</translation>
    </message>
    <message>
        <source>There is a template named %1. Replace it?</source>
        <translation>Ya hay una plantilla llamada %1. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Hide Icon Tool</source>
        <translation>Ocultar iconos</translation>
    </message>
    <message>
        <source>Icon inserted: %1</source>
        <translation>Icono insertado: %1</translation>
    </message>
    <message>
        <source>Symbol inserted: %1</source>
        <translation>Símbolo insertado: %1</translation>
    </message>
    <message>
        <source>Other versions of this day</source>
        <translation>Otras versiones de este día</translation>
    </message>
    <message>
        <source>Other version</source>
        <translation>Otra versión</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>Conser&amp;var esta</translation>
    </message>
    <message>
        <source>Keep the &amp;other</source>
        <translation>Conservar la &amp;otra</translation>
    </message>
    <message>
        <source>Keep &amp;both</source>
        <translation>Conse&amp;rvar ambas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Removes the version set aside from every machine&apos;s list</source>
        <translation>Quita la versión apartada de la lista de todos los equipos</translation>
    </message>
    <message>
        <source>This day has a version set aside, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Este día tiene una versión apartada, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n versions set aside.</source>
        <translation>
            <numerusform>Este día tiene %n versión apartada.</numerusform>
            <numerusform>Este día tiene %n versiones apartadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This day has another version, %1.</source>
        <extracomment>%1 says where and when the version was saved.</extracomment>
        <translation>Este día tiene otra versión, %1.</translation>
    </message>
    <message numerus="yes">
        <source>This day has %n other versions.</source>
        <translation>
            <numerusform>Este día tiene %n versión más.</numerusform>
            <numerusform>Este día tiene otras %n versiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring it &amp;back</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>That version is no longer there.</source>
        <translation>Esa versión ya no está.</translation>
    </message>
    <message>
        <source>%1 cannot be read as an entry.</source>
        <translation>%1 no se puede leer como entrada.</translation>
    </message>
    <message>
        <source>%1 was not settled.</source>
        <translation>%1 no se resolvió.</translation>
    </message>
    <message>
        <source>The version set aside is the entry again; the entry as it was is set aside, listed on the bar.</source>
        <translation>La versión apartada vuelve a ser la entrada; la entrada tal como estaba queda apartada, en la lista de la barra.</translation>
    </message>
    <message>
        <source>Settled: the version turned down is set aside, listed on the bar on every machine.</source>
        <translation>Resuelto: la versión descartada queda apartada, en la lista de la barra en todos los equipos.</translation>
    </message>
    <message>
        <source>Remove the version set aside, %1, from the day&apos;s list on every machine? This machine keeps it in %2.</source>
        <translation>¿Quitar la versión apartada, %1, de la lista del día en todos los equipos? Este equipo la conserva en %2.</translation>
    </message>
    <message>
        <source>Delete the version set aside, %1? Only this machine has it.</source>
        <translation>¿Borrar la versión apartada, %1? Solo este equipo la tiene.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Esta versión</translation>
    </message>
    <message>
        <source>The other version, %1</source>
        <translation>La otra versión, %1</translation>
    </message>
    <message>
        <source>Days with Two Versions</source>
        <translation>Días con dos versiones</translation>
    </message>
    <message>
        <source>No day has another version.</source>
        <translation>Ningún día tiene otra versión.</translation>
    </message>
    <message>
        <source>&amp;Days that have another version, kept by a sync tool. Enter opens the day:</source>
        <translation>&amp;Días que tienen otra versión, conservada por un programa de sincronización. Intro abre el día:</translation>
    </message>
    <message>
        <source>Days with two versions</source>
        <translation>Días con dos versiones</translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>Un día tiene otra versión, conservada por un programa de sincronización porque se escribió en dos equipos. ¿Ver la lista?</numerusform>
            <numerusform>%n días tienen otra versión, conservada por un programa de sincronización porque se escribieron en dos equipos. ¿Ver la lista?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TManageTemplatesForm</name>
    <message>
        <source>Manage Templates</source>
        <translation>Gestionar plantillas</translation>
    </message>
    <message>
        <source>&amp;Templates:</source>
        <translation>&amp;Plantillas:</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Cambiar &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>New days start &amp;from:</source>
        <translation>Los días nuevos parten &amp;de:</translation>
    </message>
    <message>
        <source>New days start from</source>
        <translation>Los días nuevos parten de</translation>
    </message>
    <message>
        <source>A new day&apos;s page shows the template filled in; nothing is saved until you write on it.</source>
        <translation>La página de un día nuevo muestra la plantilla rellenada; no se guarda nada hasta que escribas en ella.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Cambiar nombre de plantilla</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>(no template)</source>
        <translation>(ninguna plantilla)</translation>
    </message>
    <message>
        <source>Delete the template %1?</source>
        <translation>¿Eliminar la plantilla %1?</translation>
    </message>
</context>
<context>
    <name>TOnThisDayForm</name>
    <message>
        <source>On This Day</source>
        <translation>Tal día como hoy</translation>
    </message>
    <message>
        <source>mmmm d</source>
        <extracomment>The pattern of a month and day (&quot;December 14&quot;): mmmm the month&apos;s name, d the day, text in quotes as it is.</extracomment>
        <translation>d &apos;de&apos; mmmm</translation>
    </message>
    <message>
        <source>No entry of %1 in earlier years.</source>
        <translation>No hay entradas del %1 de años anteriores.</translation>
    </message>
    <message>
        <source>%1 in earlier years, the latest first:</source>
        <translation>El %1 en años anteriores, el más reciente primero:</translation>
    </message>
    <message>
        <source>Earlier entries</source>
        <translation>Entradas anteriores</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (29 February)</source>
        <extracomment>An entry of 29 February shown on 28 February of a year without it.</extracomment>
        <translation>%1 (29 de febrero)</translation>
    </message>
    <message>
        <source>&amp;Say at start when today has entries from earlier years</source>
        <translation>&amp;Avisar al iniciar si hoy tiene entradas de años anteriores</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TParagraphPropDlg</name>
    <message>
        <source>Paragraph Properties</source>
        <translation>Propiedades del párrafo</translation>
    </message>
    <message>
        <source>Left Indent</source>
        <translation>Sangría izquierda</translation>
    </message>
    <message>
        <source>Right Indent</source>
        <translation>Sangría derecha</translation>
    </message>
    <message>
        <source>Same as Left Indent</source>
        <translation>Igual que la sangría izquierda</translation>
    </message>
    <message>
        <source>Indented by</source>
        <translation>Sangría de</translation>
    </message>
    <message>
        <source>Specify special handling for first line indent</source>
        <translation>Indica una sangría especial para la primera línea</translation>
    </message>
    <message>
        <source>First line indented by</source>
        <translation>Sangría de la primera línea</translation>
    </message>
    <message>
        <source>First Indent</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>Specify spacing before paragraph in points (1 point=1/72 inch)</source>
        <translation>Indica el espacio antes del párrafo, en puntos (1 punto = 1/72 de pulgada)</translation>
    </message>
    <message>
        <source>Specify spacing after paragraph in points (1 point=1/72 inch)</source>
        <translation>Indica el espacio después del párrafo, en puntos (1 punto = 1/72 de pulgada)</translation>
    </message>
    <message>
        <source>Specify spacing between lines of paragraph in points (1 point=1/72 inch)</source>
        <translation>Indica el espacio entre las líneas del párrafo, en puntos (1 punto = 1/72 de pulgada)</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Change unit of measurement to inches or centimeters</source>
        <translation>Unidad de medida: pulgadas o centímetros</translation>
    </message>
    <message>
        <source>Space before (pts)</source>
        <translation>Espacio antes (pt)</translation>
    </message>
    <message>
        <source>Space after (pts)</source>
        <translation>Espacio después (pt)</translation>
    </message>
    <message>
        <source>Line Height (pts)</source>
        <translation>Alto de línea (pt)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in centimeters</source>
        <translation>Indica la sangría izquierda del párrafo, en centímetros</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in centimeters</source>
        <translation>Indica la sangría derecha del párrafo, en centímetros</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in centimeters</source>
        <translation>Indica la sangría de la primera línea del párrafo, en centímetros</translation>
    </message>
    <message>
        <source>Specify left indent for the paragraph in inches</source>
        <translation>Indica la sangría izquierda del párrafo, en pulgadas</translation>
    </message>
    <message>
        <source>Specify right indent for the paragraph in inches</source>
        <translation>Indica la sangría derecha del párrafo, en pulgadas</translation>
    </message>
    <message>
        <source>Specify first line indent for the paragraph in inches</source>
        <translation>Indica la sangría de la primera línea del párrafo, en pulgadas</translation>
    </message>
</context>
<context>
    <name>TPrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Print each page separately</source>
        <translation>Imprimir cada página por separado</translation>
    </message>
    <message>
        <source>Print each diary entry (day) on its own page</source>
        <translation>Imprimir cada entrada (día) en su propia página</translation>
    </message>
    <message>
        <source>Merge pages </source>
        <translation>Juntar páginas </translation>
    </message>
    <message>
        <source>Print as many diary entries per page as possible to conserve paper</source>
        <translation>Imprimir tantas entradas por página como quepan, para ahorrar papel</translation>
    </message>
</context>
<context>
    <name>TPrintStatusForm</name>
    <message>
        <source>Print Status</source>
        <translation>Estado de la impresión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>%1 is the date of the entry just printed.</extracomment>
        <translation>Impreso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and were not printed:</source>
        <translation>
            <numerusform>%n entrada no se pudo leer y no se imprimió:</numerusform>
            <numerusform>%n entradas no se pudieron leer y no se imprimieron:</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - too many pages</source>
        <translation>Error: demasiadas páginas</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>TRenameTagDialog</name>
    <message>
        <source>Rename Tag</source>
        <translation>Renombrar etiqueta</translation>
    </message>
    <message>
        <source>&amp;New name of #%1 (a tag that exists merges the two):</source>
        <translation>&amp;Nuevo nombre de #%1 (si la etiqueta ya existe, se unen las dos):</translation>
    </message>
    <message>
        <source>New name of #%1</source>
        <translation>Nuevo nombre de #%1</translation>
    </message>
    <message>
        <source>A tag is one word of letters, digits, - and _, with a letter.</source>
        <translation>Una etiqueta es una palabra de letras, cifras, - y _, con al menos una letra.</translation>
    </message>
</context>
<context>
    <name>TRestoreBackupForm</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Snapshots are turned off ([Backups] Keep=0 in QY.INI). Restoring one of those below replaces every entry with the snapshot&apos;s.</source>
        <translation>Las copias de seguridad están desactivadas ([Backups] Keep=0 en QY.INI). Restaurar una de las de abajo sustituye cada entrada por la de la copia.</translation>
    </message>
    <message>
        <source>Quillary! keeps a snapshot of the diary each day it starts and at each password change (the last %1). Restoring one replaces every entry with the snapshot&apos;s; the diary as it is now is kept in a new snapshot first.</source>
        <extracomment>%1 is how many snapshots are kept.</extracomment>
        <translation>Quillary! hace una copia de seguridad del diario cada día que se inicia y en cada cambio de contraseña (guarda las últimas %1). Restaurar una sustituye cada entrada por la de la copia; antes, el diario tal como está ahora se guarda en una copia nueva.</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>(in the diary folder)</source>
        <translation>(en la carpeta del diario)</translation>
    </message>
    <message>
        <source>There is no snapshot yet.</source>
        <translation>Todavía no hay ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSaveOptions</name>
    <message>
        <source>Export Options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Save to path</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Make a new folder in the folder shown</source>
        <translation>Crea una carpeta nueva en la carpeta mostrada</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.RTF. For instance, the entry for October 15, 1998 will be saved as 19981015.RTF.</source>
        <translation>Los archivos se guardan con el nombre AAAAMMDD.RTF; por ejemplo, la entrada del 15 de octubre de 1998 como 19981015.RTF.</translation>
    </message>
    <message>
        <source>Rich Text Format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Markdown daily notes</source>
        <translation>Notas diarias en Markdown</translation>
    </message>
    <message>
        <source>One HTML book</source>
        <translation>Un libro HTML</translation>
    </message>
    <message>
        <source>jrnl journal</source>
        <translation>Diario de jrnl</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYYMMDD.txt, as UTF-8 text.</source>
        <translation>Los archivos se guardan con el nombre AAAAMMDD.txt, como texto UTF-8.</translation>
    </message>
    <message>
        <source>Files will be saved in the form: YYYY-MM-DD.md (the entry for October 15, 1998 as 1998-10-15.md), pictures in the folder attachments.</source>
        <translation>Los archivos se guardan con el nombre AAAA-MM-DD.md (la entrada del 15 de octubre de 1998 como 1998-10-15.md), y las imágenes en la carpeta attachments.</translation>
    </message>
    <message>
        <source>All the entries go into one file, Diary.html, with a list of contents; any web browser shows and prints it.</source>
        <translation>Todas las entradas van a un solo archivo, Diary.html, con un índice; cualquier navegador web lo muestra y lo imprime.</translation>
    </message>
    <message>
        <source>All the entries go into one file, journal.txt, which jrnl reads with jrnl --import.</source>
        <translation>Todas las entradas van a un solo archivo, journal.txt, que jrnl lee con jrnl --import.</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Nombre de la carpeta nueva en %1:</translation>
    </message>
</context>
<context>
    <name>TShowGoURLForm</name>
    <message>
        <source>This web page contains both instructions and links for downloading the bonus 
art files:</source>
        <translation>Esta página web contiene instrucciones y enlaces para descargar los
gráficos extra:</translation>
    </message>
    <message>
        <source>Click the link to open your browser and go to the web page. Right-click on the 
link to copy it to the clipboard.</source>
        <translation>Haz clic en el enlace para abrir la página web en tu navegador. Haz clic derecho en el
enlace para copiarlo al portapapeles.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TShowOpeningMessage</name>
    <message>
        <source>Quillary! is intended solely for your personal recreational use. Please do not rely on it for critical data storage.</source>
        <translation>Quillary! está pensado solo para tu uso personal y de ocio. No confíes en él para guardar datos importantes.</translation>
    </message>
    <message>
        <source>While Quillary! makes every attempt to keep the data safe, we cannot prevent data damage from such things as power failures, hard drive crashes, etc.</source>
        <translation>Aunque Quillary! hace todo lo posible por mantener los datos a salvo, no podemos evitar que se dañen por cortes de luz, averías del disco duro, etc.</translation>
    </message>
    <message>
        <source>Therefore, it is up to you to ensure that you make frequent backups of all files in the %1 subdirectory, as well as the QY.INI file.</source>
        <extracomment>%1 is the folder of the diary&apos;s entries.</extracomment>
        <translation>Por eso te corresponde hacer a menudo copias de seguridad de todos los archivos de la subcarpeta %1, así como del archivo QY.INI.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TSigilbox</name>
    <message>
        <source>Sigilbox</source>
        <extracomment>Title of the window that picks a symbol (a special character) to put into the entry.</extracomment>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Select a symbol font set</source>
        <translation>Elige una fuente de símbolos</translation>
    </message>
    <message>
        <source>Characters of the font</source>
        <translation>Caracteres de la fuente</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copy the selected symbol to the label</source>
        <translation>Inserta el símbolo elegido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No Symbol fonts installed</source>
        <translation>No hay fuentes de símbolos instaladas</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDialog</name>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>&amp;Skip Word</source>
        <translation>&amp;Omitir palabra</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Possible spelling error</source>
        <translation>Posible error ortográfico</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Possible replacements</source>
        <translation>Posibles reemplazos</translation>
    </message>
    <message>
        <source>Spell check complete</source>
        <translation>Revisión ortográfica terminada</translation>
    </message>
    <message>
        <source>Spell check needs a dictionary, and none was found. Install the hunspell-en-us package, or put quillry.dct and quillry.aff (a Hunspell dictionary) in the program folder.</source>
        <translation>La revisión ortográfica necesita un diccionario y no se encontró ninguno. Instala el paquete hunspell-en-us o pon quillry.dct y quillry.aff (un diccionario de Hunspell) en la carpeta del programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>No se pudo añadir «%1» al diccionario. %2</translation>
    </message>
</context>
<context>
    <name>TSpellHighlighter</name>
    <message>
        <source>&quot;%1&quot; could not be added to the dictionary. %2</source>
        <translation>No se pudo añadir «%1» al diccionario. %2</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(sin sugerencias)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>TSplashform</name>
    <message>
        <source>About Quillary!</source>
        <translation>Acerca de Quillary!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Visit our online store:</source>
        <translation>Visita nuestra tienda en línea:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>64-bit version</source>
        <translation>Versión de 64 bits</translation>
    </message>
    <message>
        <source>32-bit version</source>
        <translation>Versión de 32 bits</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln entrada</numerusform>
            <numerusform>%Ln entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Words per entry</source>
        <translation>Palabras por entrada</translation>
    </message>
    <message>
        <source>Words in the year</source>
        <translation>Palabras del año</translation>
    </message>
    <message>
        <source>Longest run</source>
        <extracomment>The most days in a row with an entry.</extracomment>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Current run</source>
        <extracomment>The days in a row with an entry up to today.</extracomment>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Most-written month</source>
        <translation>Mes con más entradas</translation>
    </message>
    <message>
        <source>Most-written weekday</source>
        <translation>Día con más entradas</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Primera entrada</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Última entrada</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Diary Statistics</source>
        <translation>Estadísticas del diario</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Each square is a day, darker for a longer entry.
Click one, or choose it with the arrow keys and press Enter, to open it.</source>
        <translation>Cada cuadrado es un día, más oscuro cuanto más larga es la entrada.
Haz clic en uno, o elígelo con las flechas y pulsa Intro, para abrirlo.</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Diary %1.png</source>
        <extracomment>The name the picture of a year is offered to be saved under.</extracomment>
        <translation>Diario %1.png</translation>
    </message>
    <message>
        <source>Counting the entries...</source>
        <translation>Contando las entradas...</translation>
    </message>
    <message>
        <source>Counting the entries... %1 so far</source>
        <translation>Contando las entradas... %1 hasta ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read and are not counted: %1</source>
        <translation>
            <numerusform>%n entrada no se pudo leer y no se cuenta: %1</numerusform>
            <numerusform>%n entradas no se pudieron leer y no se cuentan: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <extracomment>A run of one day: its date.</extracomment>
        <translation>1 día, %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days, %1 to %2</source>
        <extracomment>A run of days: how many, its first and its last date.</extracomment>
        <translation>
            <numerusform>%Ln día, del %1 al %2</numerusform>
            <numerusform>%Ln días, del %1 al %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Words in %1</source>
        <translation>Palabras en %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>The words of a year and its entries: &quot;1,234 in 5 entries&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>A ring: %1.</source>
        <extracomment>Under the year&apos;s map when days of chosen tags are marked; %1 says which (&quot;tagged #walk&quot;).</extracomment>
        <translation>Un círculo: %1.</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>No se pudo crear la imagen</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 no se guardó: %2</translation>
    </message>
</context>
<context>
    <name>TTagsForm</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1: %2, the last on %3</source>
        <extracomment>What a screen reader says of a tag: its name, how many entries hold it, the date of the last.</extracomment>
        <translation>#%1: %2, la última el %3</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(y %n más)</numerusform>
            <numerusform>(y %n más)</numerusform>
        </translation>
    </message>
    <message>
        <source>the last on %1</source>
        <translation>la última el %1</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The column of the date of a tag&apos;s last entry.</extracomment>
        <translation>Última</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>E&amp;tiquetas:</translation>
    </message>
    <message>
        <source>Most used first</source>
        <translation>Las más usadas primero</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Order of the tags</source>
        <translation>Orden de las etiquetas</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Orden:</translation>
    </message>
    <message>
        <source>Ctrl or Shift with a click or the arrows chooses several tags</source>
        <translation>Ctrl o Mayús con un clic o las flechas elige varias etiquetas</translation>
    </message>
    <message>
        <source>A&amp;ll of the chosen tags</source>
        <translation>Tod&amp;as las etiquetas elegidas</translation>
    </message>
    <message>
        <source>An&amp;y of them</source>
        <translation>&amp;Cualquiera de ellas</translation>
    </message>
    <message>
        <source>&amp;Entries:</source>
        <translation>&amp;Entradas:</translation>
    </message>
    <message>
        <source>Entries with the chosen tags</source>
        <translation>Entradas con las etiquetas elegidas</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Re&amp;nombrar...</translation>
    </message>
    <message>
        <source>Rename the tag in every entry, or merge it into another (F2)</source>
        <translation>Renombrar la etiqueta en todas las entradas, o unirla a otra (F2)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Counting the tags...</source>
        <translation>Contando las etiquetas...</translation>
    </message>
    <message>
        <source>No tags</source>
        <translation>Ninguna etiqueta</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n entries could not be read: %1)</source>
        <extracomment>After the count of tags; %1 is the first unreadable entry&apos;s reason.</extracomment>
        <translation>
            <numerusform>(%n entrada no se pudo leer: %1)</numerusform>
            <numerusform>(%n entradas no se pudieron leer: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>tagged %1</source>
        <extracomment>Said of the entries of the chosen tags: &quot;tagged #walk and #rain&quot;.</extracomment>
        <translation>con %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Listing the entries...</source>
        <translation>Buscando las entradas...</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Ninguna entrada</translation>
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
        <translation>Entrada del %1 abierta</translation>
    </message>
    <message>
        <source>A snapshot of the diary is kept first: File &gt; Restore from Backup undoes it.</source>
        <translation>Antes se guarda una copia de seguridad del diario: Archivo &gt; Restaurar copia de seguridad lo deshace.</translation>
    </message>
    <message>
        <source>No entry holds #%1 now.</source>
        <translation>Ninguna entrada contiene ya #%1.</translation>
    </message>
    <message>
        <source>Merge #%1 into #%2? #%1 becomes #%2 in %3; #%2 is in %4 already. %5</source>
        <extracomment>%3 and %4 are counts of entries (&quot;3 entries&quot;), %5 says how to undo it.</extracomment>
        <translation>¿Unir #%1 a #%2? #%1 pasa a ser #%2 en %3; #%2 ya está en %4. %5</translation>
    </message>
    <message>
        <source>Rename #%1 to #%2 in %3? %4</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;), %4 says how to undo it.</extracomment>
        <translation>¿Renombrar #%1 a #%2 en %3? %4</translation>
    </message>
    <message>
        <source>#%1 was not renamed: the diary as it is could not be kept in a snapshot first: %2</source>
        <translation>#%1 no se renombró: antes no se pudo guardar una copia de seguridad del diario: %2</translation>
    </message>
    <message>
        <source>#%1 is now #%2 in %3.</source>
        <extracomment>%3 is a count of entries (&quot;3 entries&quot;).</extracomment>
        <translation>#%1 ahora es #%2 en %3.</translation>
    </message>
    <message>
        <source>Not written, each as it was (%1):
%2</source>
        <translation>Sin escribir, cada una tal como estaba (%1):
%2</translation>
    </message>
    <message>
        <source>Left as they are, the tag written there in pieces of different formatting (rename it on the page): %1:
%2</source>
        <translation>Se dejan como están, porque la etiqueta está escrita en trozos con formatos distintos (renómbrala en la página): %1:
%2</translation>
    </message>
</context>
<context>
    <name>TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TWPFindDialog</name>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Reemplazar &amp;con:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Coincidir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>The text was not found.</source>
        <translation>No se encontró el texto.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
</context>
<context>
    <name>TWPFontDialog</name>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;olor:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>TWPRichText</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>TWPRuler</name>
    <message>
        <source>Drag the indents and tab stops; click to set a tab</source>
        <translation>Arrastra las sangrías y las tabulaciones; haz clic para poner una tabulación</translation>
    </message>
</context>
<context>
    <name>TWPTableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation>Insertar tabla</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Columnas:</translation>
    </message>
</context>
<context>
    <name>TWPTagCompletion</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n entries</source>
        <extracomment>What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.</extracomment>
        <translation>
            <numerusform>%1, %n entrada</numerusform>
            <numerusform>%1, %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>#%1 completed</source>
        <translation>#%1 completada</translation>
    </message>
</context>
<context>
    <name>TWPToolBar</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Left Justified</source>
        <translation>Alineado a la izquierda</translation>
    </message>
    <message>
        <source>Right Justified</source>
        <translation>Alineado a la derecha</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>%1 is not installed: %2 is used instead</source>
        <translation>%1 no está instalada: se usa %2 en su lugar</translation>
    </message>
    <message>
        <source>Font (%1)</source>
        <translation>Fuente (%1)</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>No se pudo leer la entrada del %1</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>%1 (other version, saved on %2 at %3)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the date (14 Dec 2026) and the time (09:30) it was saved</extracomment>
        <translation>%1 (otra versión, guardada el %2 a las %3)</translation>
    </message>
    <message>
        <source>%1 (other version, saved on %2 on %3 at %4)</source>
        <extracomment>A template&apos;s other version: the template&apos;s name, the other computer&apos;s name, the date and the time</extracomment>
        <translation>%1 (otra versión, guardada en %2 el %3 a las %4)</translation>
    </message>
    <message>
        <source>A template needs a name.</source>
        <translation>Una plantilla necesita un nombre.</translation>
    </message>
    <message>
        <source>The name is longer than 80 characters.</source>
        <translation>El nombre tiene más de 80 caracteres.</translation>
    </message>
    <message>
        <source>A name cannot hold %1.</source>
        <translation>Un nombre no puede contener %1.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>caracteres de control</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot or a space, or end with one.</source>
        <translation>Un nombre no puede empezar ni terminar con un punto o un espacio.</translation>
    </message>
    <message>
        <source>The template %1 cannot be opened: %2. Quillary! leaves the file as it is.</source>
        <translation>No se puede abrir la plantilla %1: %2. Quillary! deja el archivo como está.</translation>
    </message>
    <message>
        <source>%1 was not written: %2.</source>
        <translation>No se ha escrito %1: %2.</translation>
    </message>
    <message>
        <source>There is a template named %1 already.</source>
        <translation>Ya existe una plantilla llamada %1.</translation>
    </message>
    <message>
        <source>%1 is written; %2 could not be removed: %3</source>
        <translation>Se ha escrito %1; no se ha podido eliminar %2: %3</translation>
    </message>
    <message>
        <source>Unable to delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>XBaseTable</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its header is incomplete.</source>
        <translation>%1 está dañado: su cabecera está incompleta.</translation>
    </message>
    <message>
        <source>%1 is not a dBase or FoxPro table.</source>
        <translation>%1 no es una tabla de dBase o FoxPro.</translation>
    </message>
    <message>
        <source>%1 is damaged: its header lengths are impossible.</source>
        <translation>%1 está dañado: las longitudes de su cabecera son imposibles.</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds fewer records than its header says.</source>
        <translation>%1 está dañado: contiene menos registros de los que indica su cabecera.</translation>
    </message>
    <message>
        <source>%1 is damaged: its field list has no end.</source>
        <translation>%1 está dañado: su lista de campos no tiene fin.</translation>
    </message>
    <message>
        <source>%1 is damaged: its fields do not fit in a record.</source>
        <translation>%1 está dañado: sus campos no caben en un registro.</translation>
    </message>
    <message>
        <source>%1 is damaged: its block size is zero.</source>
        <translation>%1 está dañado: su tamaño de bloque es cero.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>No existe el registro %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read at record %2.</source>
        <translation>No se puede leer %1 en el registro %2.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo reference is no number.</source>
        <translation>%1 está dañado: una referencia de memo no es un número.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo lies beyond its end.</source>
        <translation>%1 está dañado: un memo queda más allá de su final.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is damaged: a memo is longer than the file.</source>
        <translation>%1 está dañado: un memo es más largo que el archivo.</translation>
    </message>
</context>
</TS>
