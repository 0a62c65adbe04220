<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bayt</translation>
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
        <translation>“%1” oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>“%2” içinde “%1” için kullanılabilecek çıktı dosyası adı kalmadı.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>“%1” için çıktı dosyası adı “%2” klasöründe kullanılamayacak kadar uzun.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>“%1” artık yok ya da bir dosya değil.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>“%1” açılamadı: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>“%1” içinde dosya oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Hasarlı “%1” dosyası diskte kaldı: silinemedi (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Kodek %1 sinyaliyle durduruldu.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Kodek %1 çıkış koduyla sonlandı.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Kodek dosyanın tamamını yazamadı.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Kodek dosya oluşturmadı.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Kodek boş bir dosya oluşturdu.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>“%1” klasörü oluşturulamadı: bu adda bir dosya veya bağlantı zaten var.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>“%1” klasörü oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Kodek dosyada ses bulamadı.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>“%1” klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Ses kodeği hatası. Lütfen programı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Sesin kodunu çözme işlemi başlatılamadı.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Dosya dönüştürülürken değişti.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>“%1” seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>“%1” desteklenen bir biçim değil: --to yalnızca mp3 veya amr alır</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs 1 veya daha büyük bir kodek sayısı bekler, “%1” geçersiz</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>“%1” seçeneği değer almaz</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>bilinmeyen seçenek “%1”</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>dönüştürülecek dosya veya klasör belirtilmedi</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>AMR kayıtlarından (%1) MP3, MP3 dosyalarından AMR oluşturur</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>çıktıları DIR içine, bir klasördeki kayıtların çıktılarını DIR/KLASÖR/... içine koyar; bu seçenek verilmezse her çıktı kendi kaydının yanına yazılır</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>aynı anda en fazla N kodek çalıştırır (varsayılan olarak çekirdek başına bir tane, burada %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>yalnızca hataları yazdırır</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>her kaydı ve alacağı çıktıyı yazdırır; hiçbir şey oluşturmaz</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>bu yardımı gösterir ve çıkar</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>sürüm bilgisini gösterir ve çıkar</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Kullanım: tolvane [DOSYA|KLASÖR]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>    veya: tolvane --to mp3|amr [SEÇENEK]... DOSYA|KLASÖR...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Pencereyi belirtilen dosyalarla açar ya da pencere açmadan AMR ses kayıtlarını MP3&apos;e, MP3 dosyalarını AMR&apos;ye dönüştürür (bir klasör verilirse altındaki tüm dosyalarla birlikte).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Çıkış durumu: tüm dosyalar dönüştürüldüyse 0, bir dosya dönüştürülemediyse ya da eklenemediyse 1, hiçbir şey başlatılamadıysa 2.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C işlemi hemen sonlandırır; tamamlanan tüm çıktılar korunur.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>pencerenin açılacağı bir grafik oturum (X11 veya Wayland) yok; pencere olmadan dönüştürmek için --to mp3 veya --to amr kullanın (bkz. tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için “tolvane --help” yazın.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to eksik: mp3 veya amr belirtin</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output bir klasör gerektirir, boş bir ad verilemez</translation>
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
            <numerusform>%Ln dönüştürülecek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln dönüştürüldü</numerusform>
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
            <numerusform>%Ln başarısız</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%1/%2 tamamlandı</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>%1 kaldı</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Lütfen bir AMR dosyası seçin.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>MP3 dosyalarının kaydedileceği klasörü seçin.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Lütfen bir MP3 dosyası seçin.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>AMR dosyalarının kaydedileceği klasörü seçin.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR&apos;den MP3&apos;e</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR ses dosyası</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Çıktı MP3 dosyası</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>AMR ekle</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3&apos;e dönüştür</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3&apos;ten AMR&apos;ye</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 ses dosyası</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Çıktı AMR dosyası</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>MP3 ekle</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>AMR&apos;ye dönüştür</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 dosyaları</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR dosyaları</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Telefon kayıtları</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n dosya veya klasör eklenemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Kod çözme başlıyor…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Kod çözülüyor: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Dosyanın kodu çözülemedi.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Bu toplu işte başka hata gösterme</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n dosya dönüştürülemedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Dönüştürme başarılı. Çıktı dosyaları seçilen klasöre kaydedildi.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>%2 dosyadan %1 tanesi tamamlandı</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Birden fazla klasör “%1” olarak görünüyor: birini yeniden adlandırın, ardından klasörü tekrar seçin.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>AMR kaydı değil.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>MP3 dosyası değil.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Üst klasörlerden biriyle aynı klasör: yalnızca bir kez tarandı.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Çok derin: altındaki klasörler taranmadı.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Tarama tamamlanmadan sona erdi: henüz ulaşılmamış dosyalar listede yok.</translation>
    </message>
</context>
</TS>
