<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Nie można utworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>W „%2” nie ma już wolnej nazwy pliku wyjściowego dla „%1”.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Dla „%1” nie ma nazwy pliku wyjściowego dopuszczalnej w „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>„%1” już nie istnieje lub nie jest plikiem.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Nie można otworzyć „%1”: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Nie można utworzyć pliku w „%1”: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Uszkodzony plik „%1” pozostał na dysku: nie udało się go usunąć (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Kodek został zatrzymany sygnałem %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Kodek zakończył działanie z kodem %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Kodek nie mógł zapisać całego pliku.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Kodek nie utworzył pliku.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Kodek utworzył pusty plik.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Nie można utworzyć folderu „%1”: istnieje już plik lub dowiązanie o tej nazwie.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Nie można utworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Kodek nie znalazł w pliku dźwięku.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Błąd kodeka audio. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Nie można rozpocząć dekodowania dźwięku.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Plik zmienił się w trakcie konwersji.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>„%1” nie jest obsługiwanym formatem: --to przyjmuje mp3 lub amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs przyjmuje liczbę kodeków od 1 wzwyż, a nie „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>nie podano pliku ani folderu do konwersji</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>tworzenie MP3 z nagrań AMR (%1) lub AMR z plików MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>zapisywanie plików wynikowych w DIR, a tych z folderu w DIR/FOLDER/...; bez tej opcji każdy plik wynikowy trafia obok swojej notatki głosowej</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>uruchamianie najwyżej N kodeków naraz (domyślnie jednego na rdzeń, tutaj %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>wypisywanie tylko błędów</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>wypisanie każdej notatki głosowej i pliku, który by z niej powstał, bez tworzenia czegokolwiek</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetlenie tej pomocy i zakończenie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetlenie informacji o wersji i zakończenie</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Składnia: tolvane [PLIK|FOLDER]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>     lub: tolvane --to mp3|amr [OPCJA]... PLIK|FOLDER...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Otwiera okno z podanymi plikami albo bez okna konwertuje notatki głosowe AMR na MP3 i pliki MP3 na AMR, a w przypadku folderu – wszystkie pliki w nim zawarte.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Kod wyjścia: 0 – wszystkie pliki przekonwertowano; 1 – konwersja któregoś pliku się nie powiodła lub nie udało się go dodać; 2 – nie udało się niczego rozpocząć.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C natychmiast kończy działanie, zachowując wszystkie gotowe pliki wynikowe.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>brak sesji graficznej (X11 lub Wayland), w której można by otworzyć okno; aby konwertować bez niej, użyj --to mp3 lub --to amr (zob. tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Polecenie „tolvane --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>brak --to: podaj mp3 lub amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output wymaga folderu, a nie pustej nazwy</translation>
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
            <numerusform>%Ln plik do konwersji</numerusform>
            <numerusform>%Ln pliki do konwersji</numerusform>
            <numerusform>%Ln plików do konwersji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>Przekonwertowano %Ln plik</numerusform>
            <numerusform>Przekonwertowano %Ln pliki</numerusform>
            <numerusform>Przekonwertowano %Ln plików</numerusform>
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
            <numerusform>%Ln nieudany</numerusform>
            <numerusform>%Ln nieudane</numerusform>
            <numerusform>%Ln nieudanych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Gotowe: %1 z %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Wybierz plik AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Wybierz folder do zapisania plików MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Wybierz plik MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Wybierz folder do zapisania plików AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR do MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Plik audio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Plik wyjściowy MP3</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Dodaj AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Konwertuj do MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 do AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Plik audio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Plik wyjściowy AMR</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Dodaj MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Konwertuj do AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Pliki MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Pliki AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Nagrania z telefonu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n plik lub folder nie został dodany.</numerusform>
            <numerusform>%n pliki lub foldery nie zostały dodane.</numerusform>
            <numerusform>%n plików lub folderów nie zostało dodanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Rozpoczynanie dekodowania…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Dekodowanie: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Nie można zdekodować pliku.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Nie pokazuj więcej błędów w tej partii</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n plik nie został przekonwertowany.</numerusform>
            <numerusform>%n pliki nie zostały przekonwertowane.</numerusform>
            <numerusform>%n plików nie zostało przekonwertowanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Konwersja zakończona pomyślnie. Pliki zapisano w wybranym folderze.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Ukończone pliki: %1 z %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Kilka folderów wyświetla się jako „%1”: zmień nazwę jednego z nich, a następnie ponownie wybierz folder.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>To nie jest nagranie AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>To nie jest plik MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Ten sam folder co jeden z folderów nadrzędnych: przeszukany tylko raz.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Zbyt głęboko zagnieżdżony: jego podfoldery nie zostały przeszukane.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Przeszukiwanie zakończyło się przedwcześnie: pliki, do których jeszcze nie dotarło, nie znalazły się na liście.</translation>
    </message>
</context>
</TS>
