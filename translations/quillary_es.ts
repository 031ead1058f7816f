<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DiaryStatistics</name>
    <message>
        <source>The entry could not be read</source>
        <translation>No se pudo leer la entrada</translation>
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
        <translation>%1: %2</translation>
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
    <name>Tags</name>
    <message>
        <source>The entry of %1 could not be read</source>
        <translation>No se pudo leer la entrada del %1</translation>
    </message>
</context>
</TS>
