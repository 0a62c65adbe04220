<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 字节</translation>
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
        <translation>无法创建“%1”：%2。</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>“%2”中已没有可供“%1”使用的输出文件名。</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>在“%2”中找不到适合“%1”的输出文件名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>“%1”已不存在，或者不是文件。</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>无法在“%1”中创建文件：%2。</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>损坏的文件“%1”仍留在磁盘上：无法将其删除（%2）。</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>编解码器被信号 %1 终止。</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>编解码器已退出，退出代码为 %1。</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>编解码器未能写入完整的文件。</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>编解码器没有生成文件。</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>编解码器生成了空文件。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>无法创建文件夹“%1”：已有同名的文件或链接。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>无法创建文件夹“%1”：%2。</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>编解码器在文件中没有找到声音。</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>音频编解码器出错，请重新安装本软件。</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>无法开始解码音频。</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>文件在转换过程中发生了变化。</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>无法转换为“%1”：--to 只接受 mp3 或 amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs 需要一个不小于 1 的编解码器数量，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>没有指定要转换的文件或文件夹</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>将 AMR 录音（%1）转换为 MP3，或将 MP3 文件转换为 AMR</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>将输出文件放入 DIR，文件夹中的录音放入 DIR/文件夹名/...；不指定时，每个输出文件都放在其录音旁边</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>最多同时运行 N 个编解码器（默认每个核心一个，本机为 %1 个）</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>只输出失败信息</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>输出每个录音及其将生成的输出文件，但不生成任何文件</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助信息并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本信息并退出</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>用法：tolvane [文件|文件夹]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  或：tolvane --to mp3|amr [选项]... 文件|文件夹...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>打开窗口并加入指定的文件；或者不打开窗口，将 AMR 语音备忘录转换为 MP3、将 MP3 文件转换为 AMR。指定文件夹时包括其下的所有文件。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>退出状态：全部转换成功时为 0，有文件失败或无法添加时为 1，完全无法开始时为 2。</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>按 Ctrl+C 立即结束，已完成的输出文件都会保留。</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>没有可以打开窗口的图形会话（X11 或 Wayland）；要在没有图形会话时转换，请使用 --to mp3 或 --to amr（参见 tolvane --help）</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>请尝试执行“tolvane --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>缺少 --to：请指定 mp3 或 amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output 需要一个文件夹，而不是空名称</translation>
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
            <numerusform>待转换 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>已转换 %Ln 个</numerusform>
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
            <numerusform>失败 %Ln 个</numerusform>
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
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>请选择一个 AMR 文件。</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>选择保存 MP3 文件的文件夹</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>请选择一个 MP3 文件。</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>选择保存 AMR 文件的文件夹</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR 转 MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR 音频文件</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>输出 MP3 文件</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>添加 AMR 音频</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>转换为 MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 转 AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 音频文件</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>输出 AMR 文件</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>添加 MP3 音频</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>转换为 AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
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
        <translation>所有文件</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR 文件</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>手机录音</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>有 %n 个文件或文件夹无法添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>信息</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>开始解码音频…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>正在解码音频 %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>无法解码文件。</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>本批次中不再显示失败信息</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>有 %n 个文件无法转换。</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>转换成功，输出文件已保存到输出文件夹中。</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>已完成 %1/%2 个文件</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>有多个文件夹显示为“%1”：请重命名其中一个，然后重新选择文件夹。</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>不是 AMR 录音。</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>不是 MP3 文件。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>与某个上级文件夹是同一个文件夹：只搜索了一次。</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>层级过深：未搜索其下的文件夹。</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>搜索中途结束：尚未搜索到的文件未列出。</translation>
    </message>
</context>
</TS>
