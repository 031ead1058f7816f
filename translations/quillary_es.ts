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
