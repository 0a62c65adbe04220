<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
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
        <translation>Не удалось создать «%1»: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Для «%1» в «%2» не осталось свободного имени выходного файла.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Для «%1» нет имени выходного файла, допустимого в «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>«%1» больше не существует или не является файлом.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Не удалось создать файл в «%1»: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Повреждённый файл «%1» остался на диске: его не удалось удалить (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Кодек остановлен сигналом %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Кодек завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Кодеку не удалось записать файл целиком.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Кодек не создал файл.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Кодек создал пустой файл.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Не удалось создать папку «%1»: это имя уже занято файлом или ссылкой.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Не удалось создать папку «%1»: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Кодек не нашёл в файле звука.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Ошибка аудиокодека. Переустановите программу.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Не удалось запустить декодирование аудио.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Файл изменился во время конвертации.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>для параметра «%1» требуется значение</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>«%1» — неподдерживаемый формат: --to принимает mp3 или amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>для --jobs нужно число кодеков от 1 и больше, а не «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>параметр «%1» не принимает значений</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>не указаны файлы или папки для конвертации</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>создавать MP3 из записей AMR (%1) или AMR из файлов MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>сохранять выходные файлы в DIR, для записей из папки — в DIR/ПАПКА/...; без этого параметра каждый выходной файл сохраняется рядом с исходной записью</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>запускать не более N кодеков одновременно (по умолчанию по одному на ядро, здесь %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>выводить только ошибки</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>выводить каждую запись и выходной файл, который из неё получится; ничего не создавать</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать информацию о версии и выйти</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Использование: tolvane [ФАЙЛ|ПАПКА]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>          или: tolvane --to mp3|amr [ПАРАМЕТР]... ФАЙЛ|ПАПКА...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Открывает окно с указанными файлами или без окна конвертирует голосовые заметки AMR в MP3 и файлы MP3 в AMR (для папки — все файлы в ней и во вложенных папках).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Код возврата: 0 — все файлы сконвертированы; 1 — какой-то файл не удалось сконвертировать или добавить; 2 — ничего не удалось запустить.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C немедленно завершает работу, сохраняя все готовые выходные файлы.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>нет графического сеанса (X11 или Wayland), чтобы открыть окно; для конвертации без него используйте --to mp3 или --to amr (см. tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>По команде «tolvane --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>отсутствует --to: укажите mp3 или amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>для --output нужна папка, а не пустое имя</translation>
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
            <numerusform>Будет сконвертирован %Ln файл</numerusform>
            <numerusform>Будет сконвертировано %Ln файла</numerusform>
            <numerusform>Будет сконвертировано %Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>Сконвертирован %Ln файл</numerusform>
            <numerusform>Сконвертировано %Ln файла</numerusform>
            <numerusform>Сконвертировано %Ln файлов</numerusform>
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
            <numerusform>%Ln с ошибкой</numerusform>
            <numerusform>%Ln с ошибками</numerusform>
            <numerusform>%Ln с ошибками</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Готово: %1 из %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Выберите файл AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Выберите папку для сохранения файлов MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Выберите файл MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Выберите папку для сохранения файлов AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR в MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Аудиофайл AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Выходной файл MP3</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Добавить AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Конвертировать в MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 в AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Аудиофайл MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Выходной файл AMR</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Добавить MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Конвертировать в AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Файлы MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Файлы AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Записи с телефона</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>Не удалось добавить %n файл или папку.</numerusform>
            <numerusform>Не удалось добавить %n файла или папки.</numerusform>
            <numerusform>Не удалось добавить %n файлов или папок.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Информация</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Запуск декодирования…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Декодирование: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Не удалось декодировать файл.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Больше не показывать ошибки в этом пакете</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>Не удалось конвертировать %n файл.</numerusform>
            <numerusform>Не удалось конвертировать %n файла.</numerusform>
            <numerusform>Не удалось конвертировать %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Конвертация выполнена успешно. Файлы сохранены в выбранной папке.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Готово файлов: %1 из %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Несколько папок отображаются как «%1»: переименуйте одну из них и выберите папку снова.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Это не запись AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Это не файл MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Это та же папка, что и одна из родительских: поиск в ней выполнен только один раз.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Слишком глубокая вложенность: поиск в подпапках не выполнялся.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Поиск завершился преждевременно: файлы, до которых он не дошёл, не попали в список.</translation>
    </message>
</context>
</TS>
