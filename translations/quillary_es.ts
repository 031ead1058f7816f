<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
    <message>
        <source>On this day: 1 entry from earlier years</source>
        <translation>Tal día como hoy: 1 entrada de años anteriores</translation>
    </message>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years</source>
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
    <message>
        <source>1 date was imported from %1.</source>
        <extracomment>%1 is the program the diary came from.</extracomment>
        <translation>Se importó 1 fecha de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dates were imported from %1.</source>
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
    <message>
        <source>One day has another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>Un día tiene otra versión, conservada por un programa de sincronización porque se escribió en dos equipos. ¿Ver la lista?</translation>
    </message>
    <message numerus="yes">
        <source>%n days have another version, kept by a sync tool when it was written on two machines. List them?</source>
        <translation>
            <numerusform>%n día tiene otra versión, conservada por un programa de sincronización porque se escribió en dos equipos. ¿Ver la lista?</numerusform>
            <numerusform>%n días tienen otra versión, conservada por un programa de sincronización porque se escribieron en dos equipos. ¿Ver la lista?</numerusform>
        </translation>
    </message>
</context>
</TS>
