<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
        <translation>Không thể tạo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Không còn tên đầu ra nào trống cho &quot;%1&quot; trong &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Không có tên đầu ra nào cho &quot;%1&quot; vừa với &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>&quot;%1&quot; không còn tồn tại hoặc không phải là tệp.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Không thể mở &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Không thể tạo tệp trong &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Tệp bị hỏng &quot;%1&quot; vẫn còn trên đĩa: không thể xóa tệp này (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Codec đã bị dừng bởi tín hiệu %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Codec đã kết thúc với mã thoát %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Codec không thể ghi toàn bộ tệp.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Codec không tạo ra tệp nào.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Codec đã tạo ra một tệp rỗng.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Không thể tạo thư mục &quot;%1&quot;: một tệp hoặc liên kết đã mang tên này.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Không thể tạo thư mục &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Codec không tìm thấy âm thanh nào trong tệp.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Thư mục &quot;%1&quot; không tồn tại.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Lỗi codec âm thanh, vui lòng cài đặt lại phần mềm này.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Không thể bắt đầu giải mã âm thanh.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Tệp đã thay đổi trong khi đang được chuyển đổi.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>tùy chọn &apos;%1&apos; cần một giá trị</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>không thể tạo định dạng &apos;%1&apos;: --to chỉ nhận mp3 hoặc amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs nhận số codec từ 1 trở lên, không phải &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>tùy chọn &apos;%1&apos; không nhận giá trị</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>tùy chọn &apos;%1&apos; không xác định</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>không có tệp hoặc thư mục nào để chuyển đổi</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>tạo MP3 từ bản ghi âm AMR (%1), hoặc AMR từ tệp MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>đặt tệp đầu ra vào DIR, bản ghi âm trong một thư mục vào DIR/THƯ_MỤC/...; nếu không có tùy chọn này, mỗi tệp đầu ra nằm cạnh bản ghi âm của nó</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>chạy tối đa N codec cùng lúc (mặc định mỗi lõi một codec: ở đây là %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>chỉ in các lỗi</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>in từng bản ghi âm và tệp đầu ra nó sẽ có; không tạo gì cả</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>hiển thị trợ giúp này rồi thoát</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>hiển thị phiên bản rồi thoát</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Cách dùng: tolvane [TỆP|THƯ_MỤC]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>     hoặc: tolvane --to mp3|amr [TÙY_CHỌN]... TỆP|THƯ_MỤC...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Mở cửa sổ với các tệp đã nêu, hoặc chuyển đổi bản ghi âm AMR sang MP3 và tệp MP3 sang AMR mà không cần cửa sổ; với thư mục thì gồm mọi tệp bên trong.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Trạng thái thoát: 0 khi mọi tệp đều đã được chuyển đổi, 1 khi có tệp bị lỗi hoặc không thêm được, 2 khi không thể bắt đầu việc gì.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C kết thúc ngay lập tức, giữ lại mọi tệp đầu ra đã hoàn tất.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>không có phiên đồ họa (X11 hoặc Wayland) để mở cửa sổ; để chuyển đổi mà không cần phiên đồ họa, hãy dùng --to mp3 hoặc --to amr (xem tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Hãy chạy &apos;tolvane --help&apos; để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>thiếu --to: hãy chỉ định mp3 hoặc amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output cần một thư mục, không phải tên rỗng</translation>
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
            <numerusform>%Ln tệp sẽ được chuyển đổi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln tệp đã được chuyển đổi</numerusform>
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
            <numerusform>%Ln tệp thất bại</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Đã xong %1/%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>còn lại %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Vui lòng chọn một tệp AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Chọn thư mục để lưu các tệp MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Vui lòng chọn một tệp MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Chọn thư mục để lưu các tệp AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Mở</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR sang MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Tệp âm thanh AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Tệp MP3 đầu ra</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Thêm AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Chuyển đổi sang MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 sang AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Tệp âm thanh MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Tệp AMR đầu ra</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Thêm MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Chuyển đổi sang AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Kích thước tệp</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Tệp MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Tệp AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Bản ghi âm điện thoại</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>Không thể thêm %n tệp hoặc thư mục.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Bắt đầu giải mã âm thanh...</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Đang giải mã âm thanh %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Không thể giải mã tệp.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Không hiển thị thêm lỗi trong đợt chuyển đổi này</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>Không thể chuyển đổi %n tệp.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Chuyển đổi thành công. Các tệp đầu ra đã được lưu trong thư mục đầu ra.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Đã xong %1 trên %2 tệp</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Có nhiều hơn một thư mục hiển thị là &quot;%1&quot;: hãy đổi tên một trong số đó, rồi chọn lại thư mục.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Không phải bản ghi âm AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Không phải tệp MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Không phải tệp thông thường.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>Chính là một thư mục cấp trên của nó: chỉ được tìm kiếm một lần.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Quá sâu: các thư mục bên dưới không được tìm kiếm.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Việc tìm kiếm đã kết thúc trước khi hoàn tất: các tệp chưa được tìm tới không có trong danh sách.</translation>
    </message>
</context>
</TS>
