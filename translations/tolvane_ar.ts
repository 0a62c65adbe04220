<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.بايت</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ك.بايت</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>تعذّر إنشاء «%1»: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>لم يتبقَّ في «%2» اسم متاح للملف الناتج عن «%1».</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>لا يتّسع «%2» لأي اسم للملف الناتج عن «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>لم يعد «%1» موجودًا، أو أنه ليس ملفًا.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>تعذّر فتح «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>تعذّر إنشاء ملف في «%1»: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>بقي الملف التالف «%1» على القرص: تعذّر حذفه (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>أُوقِف برنامج الترميز بالإشارة %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>انتهى برنامج الترميز برمز الخروج %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>تعذّر على برنامج الترميز كتابة الملف كاملًا.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>لم يُنشئ برنامج الترميز أي ملف.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>أنشأ برنامج الترميز ملفًا فارغًا.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>تعذّر إنشاء المجلد «%1»: يحمل اسمَه ملفٌ أو رابط.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>تعذّر إنشاء المجلد «%1»: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>لم يجد برنامج الترميز أي صوت في الملف.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>المجلد «%1» غير موجود.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>خطأ في برنامج ترميز الصوت، يُرجى إعادة تثبيت هذا البرنامج.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>تعذّر بدء فك ترميز الصوت.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>تغيّر الملف أثناء تحويله.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>يحتاج الخيار «%1» إلى قيمة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>لا يمكن التحويل إلى «%1»: يقبل --to القيمة mp3 أو amr فقط</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>يقبل --jobs عددًا من برامج الترميز لا يقل عن 1، وليس «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>لا يقبل الخيار «%1» أي قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>لم يُحدَّد أي ملف أو مجلد لتحويله</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>إنشاء MP3 من تسجيلات AMR (%1)، أو AMR من ملفات MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>وضع الملفات الناتجة في DIR، وناتج تسجيلات أي مجلد في DIR/المجلد/...؛ ومن دونه يوضع كل ملف ناتج بجانب تسجيله</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>تشغيل N من برامج الترميز على الأكثر في آنٍ واحد (افتراضيًا واحد لكل نواة: %1 هنا)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>طباعة حالات الفشل فقط</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>طباعة كل تسجيل والملف الذي سينتج عنه، دون إنشاء أي شيء</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>طباعة هذه المساعدة والخروج</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>طباعة الإصدار والخروج</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>الاستخدام: tolvane [ملف|مجلد]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>       أو: tolvane --to mp3|amr [خيار]... ملف|مجلد...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>يفتح النافذة بالملفات المذكورة، أو يحوّل مذكرات AMR الصوتية إلى MP3 وملفات MP3 إلى AMR دون نافذة؛ ويشمل المجلد كل الملفات التي تحته.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>حالة الخروج: 0 إذا حُوِّلت كل الملفات، و1 إذا فشل تحويل ملف أو تعذّرت إضافته، و2 إذا تعذّر بدء أي شيء.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>يُنهي Ctrl+C العمل فورًا مع الإبقاء على كل ملف ناتج مكتمل.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>لا توجد جلسة رسومية (X11 أو Wayland) لفتح النافذة فيها؛ للتحويل من دونها استخدم --to mp3 أو --to amr (راجع tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>جرّب &apos;tolvane --help&apos; لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>الخيار --to مفقود: حدّد mp3 أو amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>يحتاج الخيار --output إلى مجلد، وليس إلى اسم فارغ</translation>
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
            <numerusform>سيُحوَّل %Ln ملف</numerusform>
            <numerusform>سيُحوَّل %Ln ملف</numerusform>
            <numerusform>سيُحوَّل %Ln ملف</numerusform>
            <numerusform>سيُحوَّل %Ln ملفات</numerusform>
            <numerusform>سيُحوَّل %Ln ملفًا</numerusform>
            <numerusform>سيُحوَّل %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>حُوِّل %Ln ملف</numerusform>
            <numerusform>حُوِّل %Ln ملف</numerusform>
            <numerusform>حُوِّل %Ln ملف</numerusform>
            <numerusform>حُوِّل %Ln ملفات</numerusform>
            <numerusform>حُوِّل %Ln ملفًا</numerusform>
            <numerusform>حُوِّل %Ln ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The summary at the end: how many files were converted, then how many failed</extracomment>
        <translation>%1، و%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <translation>
            <numerusform>فشل تحويل %Ln ملف</numerusform>
            <numerusform>فشل تحويل %Ln ملف</numerusform>
            <numerusform>فشل تحويل %Ln ملف</numerusform>
            <numerusform>فشل تحويل %Ln ملفات</numerusform>
            <numerusform>فشل تحويل %Ln ملفًا</numerusform>
            <numerusform>فشل تحويل %Ln ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>اكتمل %1 من %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>المتبقي: %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>يُرجى تحديد ملف AMR واحد.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>حدّد مجلدًا لحفظ ملفات MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>يُرجى تحديد ملف MP3 واحد.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>حدّد مجلدًا لحفظ ملفات AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR إلى MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>ملف AMR الصوتي</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>ملف MP3 الناتج</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>إضافة ملفات AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>تحويل إلى MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 إلى AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>ملف MP3 الصوتي</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>ملف AMR الناتج</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>إضافة ملفات MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>تحويل إلى AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>ملفات MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>ملفات AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>تسجيلات الهاتف</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>تعذّرت إضافة %Ln ملف أو مجلد.</numerusform>
            <numerusform>تعذّرت إضافة ملف أو مجلد واحد.</numerusform>
            <numerusform>تعذّرت إضافة ملفين أو مجلدين.</numerusform>
            <numerusform>تعذّرت إضافة %Ln ملفات أو مجلدات.</numerusform>
            <numerusform>تعذّرت إضافة %Ln ملفًا أو مجلدًا.</numerusform>
            <numerusform>تعذّرت إضافة %Ln ملف أو مجلد.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>بدء فك ترميز الصوت…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>جارٍ فك ترميز الصوت %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>تعذّر فك ترميز الملف.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>عدم إظهار حالات فشل أخرى في هذه الدفعة</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>تعذّر تحويل %Ln ملف.</numerusform>
            <numerusform>تعذّر تحويل ملف واحد.</numerusform>
            <numerusform>تعذّر تحويل ملفين.</numerusform>
            <numerusform>تعذّر تحويل %Ln ملفات.</numerusform>
            <numerusform>تعذّر تحويل %Ln ملفًا.</numerusform>
            <numerusform>تعذّر تحويل %Ln ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>نجح التحويل، وحُفظت الملفات الناتجة في مجلد الإخراج.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>الملفات المكتملة: %1 من %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>يظهر أكثر من مجلد باسم «%1»: أعد تسمية أحدها، ثم حدّد المجلد من جديد.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>ليس تسجيلًا بصيغة AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>ليس ملفًا بصيغة MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>هو نفسه أحد المجلدات التي تعلوه: لم يُبحث فيه إلا مرة واحدة.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>عميق جدًا: لم يُبحث في المجلدات التي تحته.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>انتهى البحث قبل اكتماله: الملفات التي لم يصل إليها غير مدرجة في القائمة.</translation>
    </message>
</context>
</TS>
