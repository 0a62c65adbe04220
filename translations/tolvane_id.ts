<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Tidak dapat membuat &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Tidak ada lagi nama keluaran yang tersedia untuk &quot;%1&quot; di &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Tidak ada nama keluaran untuk &quot;%1&quot; yang muat di &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>&quot;%1&quot; sudah tidak ada, atau bukan file.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Tidak dapat membuka &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Tidak dapat membuat file di &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>File rusak &quot;%1&quot; masih tertinggal di disk: file tersebut tidak dapat dihapus (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Kodek dihentikan oleh sinyal %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Kodek berakhir dengan kode keluar %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Kodek tidak dapat menulis file secara utuh.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Kodek tidak menghasilkan file apa pun.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Kodek menghasilkan file kosong.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Tidak dapat membuat folder &quot;%1&quot;: sebuah file atau tautan sudah memakai nama itu.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Tidak dapat membuat folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Kodek tidak menemukan suara di dalam file.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Folder &quot;%1&quot; tidak ada.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Kesalahan kodek audio, silakan instal ulang perangkat lunak ini.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Tidak dapat mulai mendekode audio.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>File berubah saat sedang dikonversi.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>opsi &apos;%1&apos; memerlukan nilai</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>tidak dapat membuat &apos;%1&apos;: --to hanya menerima mp3 atau amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs menerima jumlah kodek mulai dari 1, bukan &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>opsi &apos;%1&apos; tidak menerima nilai</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>opsi &apos;%1&apos; tidak dikenal</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>tidak ada file atau folder yang akan dikonversi</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>buat MP3 dari rekaman AMR (%1), atau AMR dari file MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>simpan keluaran di DIR, memo dari sebuah folder di DIR/FOLDER/...; tanpa opsi ini, setiap keluaran disimpan di samping memonya</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>jalankan paling banyak N kodek sekaligus (bawaannya satu per inti: %1 di sini)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>hanya tampilkan kegagalan</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>tampilkan setiap memo dan keluaran yang akan dibuat darinya; tidak membuat apa pun</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>tampilkan bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>tampilkan versi lalu keluar</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Penggunaan: tolvane [FILE|FOLDER]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>      atau: tolvane --to mp3|amr [OPSI]... FILE|FOLDER...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Buka jendela berisi file yang disebutkan, atau konversi memo suara AMR ke MP3 dan file MP3 ke AMR tanpa jendela; folder diproses beserta semua file di bawahnya.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Status keluar: 0 jika semua file berhasil dikonversi, 1 jika ada file yang gagal atau tidak dapat ditambahkan, 2 jika tidak ada yang dapat dimulai.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C segera mengakhiri proses; semua keluaran yang selesai tetap disimpan.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>tidak ada sesi grafis (X11 atau Wayland) untuk membuka jendela; untuk mengonversi tanpa sesi grafis, gunakan --to mp3 atau --to amr (lihat tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Coba &apos;tolvane --help&apos; untuk informasi lebih lanjut.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to belum diberikan: pilih mp3 atau amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output memerlukan folder, bukan nama kosong</translation>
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
            <numerusform>%Ln akan dikonversi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln dikonversi</numerusform>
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
            <numerusform>%Ln gagal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%1 dari %2 selesai</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>sisa %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Silakan pilih satu file AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Pilih folder untuk menyimpan file MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Silakan pilih satu file MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Pilih folder untuk menyimpan file AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Buka</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR ke MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>File Audio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>File MP3 Keluaran</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Tambah AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Konversi ke MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 ke AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>File Audio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>File AMR Keluaran</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Tambah MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Konversi ke AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Ukuran File</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Semua File</translation>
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
        <translation>Rekaman Ponsel</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n file atau folder tidak dapat ditambahkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Informasi</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Mulai mendekode audio...</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Mendekode audio %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Tidak dapat mendekode file.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Jangan tampilkan kegagalan lain dalam batch ini</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n file tidak dapat dikonversi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Konversi berhasil. File keluaran disimpan di folder keluaran.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>%1 dari %2 file selesai</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Lebih dari satu folder tampil sebagai &quot;%1&quot;: ganti nama salah satunya, lalu pilih folder tersebut lagi.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Bukan rekaman AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Bukan file MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Bukan file biasa.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Folder yang sama dengan salah satu folder di atasnya: hanya ditelusuri sekali.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Terlalu dalam: folder di bawahnya tidak ditelusuri.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Penelusuran berhenti sebelum selesai: file yang belum dicapainya tidak tercantum dalam daftar.</translation>
    </message>
</context>
</TS>
