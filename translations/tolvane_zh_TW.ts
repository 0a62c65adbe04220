<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 位元組</translation>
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
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TBatch</name>
    <message>
        <source>Can&apos;t create &quot;%1&quot;: %2.</source>
        <translation>無法建立「%1」：%2。</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>「%2」中已沒有可供「%1」使用的輸出檔名。</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>在「%2」中找不到適合「%1」的輸出檔名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>「%1」已不存在，或不是檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>無法開啟「%1」：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>無法在「%1」中建立檔案：%2。</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>損毀的檔案「%1」仍留在磁碟上：無法將其刪除（%2）。</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>編解碼器被訊號 %1 終止。</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>編解碼器已結束，結束代碼為 %1。</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>編解碼器無法寫入完整的檔案。</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>編解碼器沒有產生檔案。</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>編解碼器產生了空白檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>無法建立資料夾「%1」：已有同名的檔案或連結。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>無法建立資料夾「%1」：%2。</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>編解碼器在檔案中找不到聲音。</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>音訊編解碼器發生錯誤，請重新安裝本軟體。</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>無法開始解碼音訊。</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>檔案在轉換過程中發生了變更。</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>無法轉換為「%1」：--to 只接受 mp3 或 amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs 需要不小於 1 的編解碼器數量，而不是「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>選項「%1」不接受值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>沒有指定要轉換的檔案或資料夾</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>將 AMR 錄音（%1）轉換為 MP3，或將 MP3 檔案轉換為 AMR</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>將輸出檔案放入 DIR，資料夾中的錄音放入 DIR/資料夾名稱/...；未指定時，每個輸出檔案都放在其錄音旁邊</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>最多同時執行 N 個編解碼器（預設每個核心一個，本機為 %1 個）</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>只輸出失敗訊息</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>輸出每個錄音及其將產生的輸出檔案，但不產生任何檔案</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>顯示此說明並結束</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>顯示版本資訊並結束</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>用法：tolvane [檔案|資料夾]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  或：tolvane --to mp3|amr [選項]... 檔案|資料夾...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>開啟視窗並加入指定的檔案；或者不開啟視窗，將 AMR 語音備忘錄轉換為 MP3、將 MP3 檔案轉換為 AMR。指定資料夾時包括其下的所有檔案。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>結束狀態：全部轉換成功時為 0，有檔案失敗或無法新增時為 1，完全無法開始時為 2。</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>按 Ctrl+C 會立即結束，已完成的輸出檔案都會保留。</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>沒有可以開啟視窗的圖形工作階段（X11 或 Wayland）；若要在沒有圖形工作階段時轉換，請使用 --to mp3 或 --to amr（請參閱 tolvane --help）</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>請執行「tolvane --help」以取得更多資訊。</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>缺少 --to：請指定 mp3 或 amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output 需要一個資料夾，而不是空白名稱</translation>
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
            <numerusform>待轉換 %Ln 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>已轉換 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The summary at the end: how many files were converted, then how many failed</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <translation>
            <numerusform>失敗 %Ln 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>已完成 %1/%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>剩餘 %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>請選擇一個 AMR 檔案。</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>選擇儲存 MP3 檔案的資料夾</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>請選擇一個 MP3 檔案。</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>選擇儲存 AMR 檔案的資料夾</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR 轉 MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR 音訊檔案</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>輸出 MP3 檔案</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>新增 AMR 音訊</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>轉換為 MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 轉 AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 音訊檔案</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>輸出 AMR 檔案</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>新增 MP3 音訊</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>轉換為 AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 檔案</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR 檔案</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>手機錄音</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>有 %n 個檔案或資料夾無法新增。</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>資訊</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>開始解碼音訊…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>正在解碼音訊 %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>無法解碼檔案。</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>本批次中不再顯示失敗訊息</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>有 %n 個檔案無法轉換。</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>轉換成功，輸出檔案已儲存至輸出資料夾。</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>已完成 %1/%2 個檔案</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>有多個資料夾顯示為「%1」：請重新命名其中一個，然後重新選擇資料夾。</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>不是 AMR 錄音。</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>不是 MP3 檔案。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>不是一般檔案。</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>與某個上層資料夾是同一個資料夾：只搜尋了一次。</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>層級過深：未搜尋其下的資料夾。</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>搜尋中途結束：尚未搜尋到的檔案未列出。</translation>
    </message>
</context>
</TS>
