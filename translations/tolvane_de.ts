<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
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
        <translation>„%1“ kann nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Für „%1“ ist in „%2“ kein freier Ausgabename mehr übrig.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Kein Ausgabename für „%1“ ist kurz genug für „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>„%1“ ist nicht mehr vorhanden oder keine Datei.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>In „%1“ kann keine Datei erstellt werden: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Die beschädigte Datei „%1“ bleibt auf dem Datenträger, da sie nicht gelöscht werden konnte (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Der Codec wurde durch Signal %1 gestoppt.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Der Codec wurde mit dem Exit-Code %1 beendet.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Der Codec konnte die Datei nicht vollständig schreiben.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Der Codec hat keine Datei erzeugt.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Der Codec hat eine leere Datei erzeugt.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: Eine Datei oder ein Link mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Der Codec hat in der Datei keinen Ton gefunden.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Fehler im Audio-Codec. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Die Audio-Dekodierung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Die Datei wurde während der Konvertierung geändert.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>Option „%1“ erfordert einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>„%1“ ist kein unterstütztes Format: --to erwartet mp3 oder amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs erwartet eine Anzahl von Codecs ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>Option „%1“ erlaubt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>keine Datei und kein Ordner zum Konvertieren angegeben</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>MP3 aus AMR-Aufnahmen (%1) oder AMR aus MP3-Dateien erzeugen</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>Ausgabedateien in DIR ablegen, die aus einem Ordner in DIR/ORDNER/...; ohne diese Option landet jede Ausgabedatei neben ihrem Sprachmemo</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>höchstens N Codecs gleichzeitig ausführen (standardmäßig einen pro Kern, hier %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>nur Fehler ausgeben</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>jedes Sprachmemo mit der Ausgabedatei ausgeben, die es bekäme; nichts erzeugen</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Aufruf: tolvane [DATEI|ORDNER]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  oder: tolvane --to mp3|amr [OPTION]... DATEI|ORDNER...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Öffnet das Fenster mit den angegebenen Dateien oder konvertiert ohne Fenster AMR-Sprachmemos in MP3 und MP3-Dateien in AMR, bei einem Ordner samt allen Dateien darin.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Exit-Status: 0, wenn alle Dateien konvertiert wurden; 1, wenn eine Datei fehlschlug oder nicht hinzugefügt werden konnte; 2, wenn nichts gestartet werden konnte.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Strg+C bricht sofort ab; alle fertigen Ausgabedateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>keine grafische Sitzung (X11 oder Wayland), in der sich das Fenster öffnen ließe; zum Konvertieren ohne Fenster --to mp3 oder --to amr verwenden (siehe tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>„tolvane --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to fehlt: mp3 oder amr angeben</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output erwartet einen Ordner, keinen leeren Namen</translation>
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
            <numerusform>%Ln zu konvertieren</numerusform>
            <numerusform>%Ln zu konvertieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln konvertiert</numerusform>
            <numerusform>%Ln konvertiert</numerusform>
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
            <numerusform>%Ln fehlgeschlagen</numerusform>
            <numerusform>%Ln fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%1 von %2 fertig</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Bitte wählen Sie eine AMR-Datei aus.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Wählen Sie den Ordner zum Speichern der MP3-Dateien.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Bitte wählen Sie eine MP3-Datei aus.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Wählen Sie den Ordner zum Speichern der AMR-Dateien.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR nach MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR-Audiodatei</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>MP3-Ausgabedatei</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>AMR hinzufügen</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>In MP3 konvertieren</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 nach AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3-Audiodatei</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>AMR-Ausgabedatei</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>MP3 hinzufügen</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>In AMR konvertieren</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR-Dateien</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Handyaufnahmen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n Datei oder Ordner konnte nicht hinzugefügt werden.</numerusform>
            <numerusform>%n Dateien oder Ordner konnten nicht hinzugefügt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Dekodierung startet…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Dekodierung läuft: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Die Datei konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Keine weiteren Fehler in diesem Stapel anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n Datei konnte nicht konvertiert werden.</numerusform>
            <numerusform>%n Dateien konnten nicht konvertiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Konvertierung erfolgreich. Die Ausgabedateien wurden im Ausgabeordner gespeichert.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Dateien fertig: %1 von %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Mehrere Ordner werden als „%1“ angezeigt: Benennen Sie einen davon um und wählen Sie den Ordner dann erneut.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Keine AMR-Aufnahme.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Keine MP3-Datei.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Derselbe Ordner wie ein übergeordneter Ordner: nur einmal durchsucht.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Zu tief verschachtelt: Die Unterordner wurden nicht durchsucht.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Die Suche brach vorzeitig ab: Dateien, die sie noch nicht erreicht hatte, fehlen in der Liste.</translation>
    </message>
</context>
</TS>
