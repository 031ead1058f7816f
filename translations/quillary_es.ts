<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Los grupos RTF están anidados a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <source>The data is not an RTF document.</source>
        <translation>Los datos no son un documento RTF.</translation>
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
        <translation>¡No se encontraron iconos extra!<byte value="xd"/><byte value="xd"/>Los iconos extra se descargan desde<byte value="xd"/>el sitio web de Quillary.<byte value="xd"/><byte value="xd"/>Haz clic en Ayuda &gt; Visitar la página web de gráficos extra</translation>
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
    <name>TMainScreen</name>
    <message>
        <source>&amp;Language and Spelling...</source>
        <translation>&amp;Idioma y ortografía...</translation>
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
</TS>
