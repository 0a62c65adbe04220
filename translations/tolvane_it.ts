<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 byte</translation>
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
        <translation>Impossibile creare «%1»: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Non resta alcun nome di uscita libero per «%1» in «%2».</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Nessun nome di uscita per «%1» è abbastanza corto per «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>«%1» non esiste più o non è un file.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Impossibile creare un file in «%1»: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Il file danneggiato «%1» è rimasto sul disco: non è stato possibile eliminarlo (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Il codec è stato fermato dal segnale %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Il codec è terminato con il codice di uscita %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Il codec non è riuscito a scrivere l’intero file.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Il codec non ha prodotto alcun file.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Il codec ha prodotto un file vuoto.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Impossibile creare la cartella «%1»: esiste già un file o un collegamento con questo nome.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Impossibile creare la cartella «%1»: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Il codec non ha trovato alcun suono nel file.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Errore del codec audio. Reinstalla questo programma.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Impossibile avviare la decodifica dell’audio.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Il file è cambiato durante la conversione.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>«%1» non è un formato supportato: --to accetta mp3 o amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs richiede un numero di codec da 1 in su, non «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>l’opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>nessun file o cartella da convertire</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>crea MP3 da registrazioni AMR (%1) o AMR da file MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>salva i file prodotti in DIR, quelli di una cartella in DIR/CARTELLA/...; senza questa opzione, ogni file prodotto viene salvato accanto al suo memo vocale</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>esegue al massimo N codec alla volta (per impostazione predefinita uno per core, qui %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>mostra solo gli errori</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>mostra ogni memo vocale e il file che ne risulterebbe; non crea nulla</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Uso: tolvane [FILE|CARTELLA]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  o: tolvane --to mp3|amr [OPZIONE]... FILE|CARTELLA...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Apre la finestra con i file indicati, oppure converte senza finestra i memo vocali AMR in MP3 e i file MP3 in AMR (di una cartella, tutti i file che contiene).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Stato di uscita: 0 se tutti i file sono stati convertiti, 1 se la conversione di un file non è riuscita o un file non è stato aggiunto, 2 se non è stato possibile avviare nulla.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C interrompe subito l’elaborazione, conservando i file già prodotti.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>nessuna sessione grafica (X11 o Wayland) in cui aprire la finestra; per convertire senza finestra, usa --to mp3 o --to amr (vedi tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Usa «tolvane --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>manca --to: indica mp3 o amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output richiede una cartella, non un nome vuoto</translation>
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
            <numerusform>%Ln da convertire</numerusform>
            <numerusform>%Ln da convertire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln convertito</numerusform>
            <numerusform>%Ln convertiti</numerusform>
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
            <numerusform>%Ln non riuscito</numerusform>
            <numerusform>%Ln non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Completati: %1 di %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Seleziona un file AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Seleziona la cartella in cui salvare i file MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Seleziona un file MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Seleziona la cartella in cui salvare i file AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>Da AMR a MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>File audio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>File MP3 di uscita</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Aggiungi AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Converti in MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>Da MP3 ad AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>File audio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>File AMR di uscita</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Aggiungi MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Converti in AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>File MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>File AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Registrazioni del telefono</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>Impossibile aggiungere %n file o cartella.</numerusform>
            <numerusform>Impossibile aggiungere %n file o cartelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>INFORMAZIONI</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Avvio della decodifica…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Decodifica audio: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Impossibile decodificare il file.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Non mostrare altri errori di questo lotto</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>Impossibile convertire %n file.</numerusform>
            <numerusform>Impossibile convertire %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Conversione riuscita. I file sono stati salvati nella cartella di uscita.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>File completati: %1 di %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Più cartelle vengono mostrate come «%1»: rinominane una, poi seleziona di nuovo la cartella.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Non è una registrazione AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Non è un file MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>È la stessa cartella di una cartella superiore: esplorata una sola volta.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Troppo profonda: le sue sottocartelle non sono state esplorate.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>L’esplorazione delle cartelle si è interrotta prima di finire: i file non ancora raggiunti non compaiono nell’elenco.</translation>
    </message>
</context>
</TS>
