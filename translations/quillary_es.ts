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
