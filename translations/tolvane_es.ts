<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReasonLine</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file or folder, then why it could not be converted or added</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TBatch</name>
    <message>
        <source>Can&apos;t create &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear «%1»: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>No queda ningún nombre de salida libre para «%1» en «%2».</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Ningún nombre de salida para «%1» es lo bastante corto para «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>«%1» ya no existe o no es un archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>No se pudo abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear un archivo en «%1»: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>El archivo dañado «%1» ha quedado en el disco: no se pudo eliminar (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>El códec fue detenido por la señal %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>El códec terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>El códec no pudo escribir el archivo completo.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>El códec no generó ningún archivo.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>El códec generó un archivo vacío.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>No se pudo crear la carpeta «%1»: ya existe un archivo o un enlace con ese nombre.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>El códec no encontró sonido en el archivo.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Error del códec de audio. Vuelva a instalar este programa.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>No se pudo iniciar la decodificación del audio.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>El archivo cambió mientras se convertía.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>la opción «%1» requiere un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>«%1» no es un formato admitido: --to acepta mp3 o amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs requiere un número de códecs a partir de 1, no «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>no se ha indicado ningún archivo ni carpeta para convertir</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>crea MP3 a partir de grabaciones AMR (%1) o AMR a partir de archivos MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>guarda los archivos resultantes en DIR, y los de una carpeta en DIR/CARPETA/...; sin esta opción, cada archivo resultante se guarda junto a su nota de voz</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>ejecuta como máximo N códecs a la vez (de forma predeterminada, uno por núcleo: aquí %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>muestra solo los fallos</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>muestra cada nota de voz y el archivo que se crearía a partir de ella; no crea nada</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Uso: tolvane [ARCHIVO|CARPETA]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  o: tolvane --to mp3|amr [OPCIÓN]... ARCHIVO|CARPETA...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Abre la ventana con los archivos indicados, o bien convierte sin ventana notas de voz AMR a MP3 y archivos MP3 a AMR (de una carpeta, todos los archivos que contiene).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Estado de salida: 0 si se convirtieron todos los archivos, 1 si algún archivo falló o no se pudo añadir, 2 si no se pudo iniciar nada.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C detiene el proceso al instante y conserva todos los archivos ya completados.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>no hay ninguna sesión gráfica (X11 o Wayland) en la que abrir la ventana; para convertir sin ella, use --to mp3 o --to amr (consulte tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Pruebe «tolvane --help» para más información.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>falta --to: indique mp3 o amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output requiere una carpeta, no un nombre vacío</translation>
    </message>
</context>
<context>
    <name>TConsoleFront</name>
    <message>
        <source>%1 -&gt; %2</source>
        <extracomment>A memo and its output, one a line; scripts read the arrow, keep &quot; -&gt; &quot; as it is</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln to convert</source>
        <translation>
            <numerusform>%Ln por convertir</numerusform>
            <numerusform>%Ln por convertir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln convertido</numerusform>
            <numerusform>%Ln convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The summary at the end: how many files were converted, then how many failed</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <translation>
            <numerusform>%Ln fallido</numerusform>
            <numerusform>%Ln fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Completados: %1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Seleccione un archivo AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Seleccione la carpeta donde guardar los archivos MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Seleccione un archivo MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Seleccione la carpeta donde guardar los archivos AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR a MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Archivo de audio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Archivo MP3 de salida</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Añadir AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Convertir a MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 a AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Archivo de audio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Archivo AMR de salida</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Añadir MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Convertir a AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Archivos MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Archivos AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Grabaciones de teléfono</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>No se pudo añadir %n archivo o carpeta.</numerusform>
            <numerusform>No se pudieron añadir %n archivos o carpetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>INFORMACIÓN</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Iniciando decodificación…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Decodificando audio: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>No se pudo decodificar el archivo.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>No mostrar más fallos de este lote</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>No se pudo convertir %n archivo.</numerusform>
            <numerusform>No se pudieron convertir %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Conversión completada. Los archivos se han guardado en la carpeta de salida.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Archivos completados: %1 de %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Hay más de una carpeta que se muestra como «%1»: cambie el nombre de una de ellas y vuelva a seleccionar la carpeta.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>No es una grabación AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>No es un archivo MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo regular.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Es la misma carpeta que una carpeta superior: solo se buscó en ella una vez.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Demasiado profunda: no se buscó en sus subcarpetas.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>La búsqueda terminó antes de completarse: los archivos a los que aún no había llegado no aparecen en la lista.</translation>
    </message>
</context>
</TS>
