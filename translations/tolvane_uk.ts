<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Не вдалося створити «%1»: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Для «%1» у «%2» не залишилося вільної назви вихідного файлу.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Для «%1» немає назви вихідного файлу, допустимої в «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>«%1» більше не існує або не є файлом.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Не вдалося відкрити «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Не вдалося створити файл у «%1»: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Пошкоджений файл «%1» залишився на диску: його не вдалося видалити (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Кодек зупинено сигналом %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Кодек завершився з кодом %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Кодеку не вдалося записати файл повністю.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Кодек не створив файл.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Кодек створив порожній файл.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Не вдалося створити папку «%1»: файл або посилання з такою назвою вже існує.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Не вдалося створити папку «%1»: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Кодек не знайшов у файлі звуку.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Папка «%1» не існує.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Помилка аудіокодека. Перевстановіть програму.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Не вдалося запустити декодування аудіо.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Файл змінився під час конвертування.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>для параметра «%1» потрібне значення</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>«%1» — непідтримуваний формат: --to приймає mp3 або amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>для --jobs потрібне число кодеків від 1 і більше, а не «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>параметр «%1» не приймає значень</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>не вказано файлів або папок для конвертування</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>створювати MP3 із записів AMR (%1) або AMR із файлів MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>зберігати вихідні файли в DIR, для записів із папки — у DIR/ПАПКА/...; без цього параметра кожен вихідний файл зберігається поруч із початковим записом</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>запускати не більше N кодеків одночасно (типово по одному на ядро, тут %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>виводити лише помилки</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>виводити кожен запис і вихідний файл, який із нього вийде; нічого не створювати</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показати цю довідку і завершити роботу</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показати дані щодо версії і завершити роботу</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Використання: tolvane [ФАЙЛ|ПАПКА]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>         або: tolvane --to mp3|amr [ПАРАМЕТР]... ФАЙЛ|ПАПКА...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Відкриває вікно з указаними файлами або без вікна конвертує голосові нотатки AMR у MP3 та файли MP3 в AMR (для папки — усі файли в ній і у вкладених папках).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Код виходу: 0 — усі файли сконвертовано; 1 — якийсь файл не вдалося сконвертувати або додати; 2 — нічого не вдалося запустити.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C негайно завершує роботу, зберігаючи всі готові вихідні файли.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>немає графічного сеансу (X11 або Wayland), щоб відкрити вікно; для конвертування без нього використовуйте --to mp3 або --to amr (див. tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Спробуйте «tolvane --help», щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>бракує --to: вкажіть mp3 або amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>для --output потрібна папка, а не порожня назва</translation>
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
            <numerusform>Буде сконвертовано %Ln файл</numerusform>
            <numerusform>Буде сконвертовано %Ln файли</numerusform>
            <numerusform>Буде сконвертовано %Ln файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>Сконвертовано %Ln файл</numerusform>
            <numerusform>Сконвертовано %Ln файли</numerusform>
            <numerusform>Сконвертовано %Ln файлів</numerusform>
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
            <numerusform>%Ln з помилкою</numerusform>
            <numerusform>%Ln з помилками</numerusform>
            <numerusform>%Ln з помилками</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Готово: %1 з %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>залишилося %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Виберіть файл AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Виберіть папку для збереження файлів MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Виберіть файл MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Виберіть папку для збереження файлів AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR в MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Аудіофайл AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Вихідний файл MP3</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Додати AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Конвертувати в MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 в AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Аудіофайл MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Вихідний файл AMR</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Додати MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Конвертувати в AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Файли MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Файли AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Записи з телефону</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>Не вдалося додати %n файл або папку.</numerusform>
            <numerusform>Не вдалося додати %n файли або папки.</numerusform>
            <numerusform>Не вдалося додати %n файлів або папок.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Запуск декодування…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Декодування: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Не вдалося декодувати файл.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Більше не показувати помилки в цьому пакеті</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>Не вдалося конвертувати %n файл.</numerusform>
            <numerusform>Не вдалося конвертувати %n файли.</numerusform>
            <numerusform>Не вдалося конвертувати %n файлів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Конвертацію успішно завершено. Файли збережено у вибраній папці.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Готово файлів: %1 з %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Кілька папок відображаються як «%1»: перейменуйте одну з них і виберіть папку знову.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Це не запис AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Це не файл MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Це та сама папка, що й одна з батьківських: пошук у ній виконано лише один раз.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Надто глибока вкладеність: пошук у підпапках не виконувався.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Пошук завершився передчасно: файли, до яких він не дійшов, не потрапили до списку.</translation>
    </message>
</context>
</TS>
