<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>「%1」を作成できません：%2。</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>「%2」には「%1」の出力ファイルに使える名前がもう残っていません。</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>「%2」に収まる「%1」の出力ファイル名がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>「%1」はもう存在しないか、ファイルではありません。</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>「%1」を開けません：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>「%1」にファイルを作成できません：%2。</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>破損したファイル「%1」を削除できなかったため、ディスクに残っています（%2）。</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>コーデックがシグナル %1 によって停止されました。</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>コーデックが終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>コーデックがファイル全体を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>コーデックがファイルを作成しませんでした。</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>コーデックが空のファイルを作成しました。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>フォルダー「%1」を作成できません：同じ名前のファイルまたはリンクがあります。</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>フォルダー「%1」を作成できません：%2。</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>コーデックはファイル内に音声を見つけられませんでした。</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>音声コーデックのエラーです。このソフトウェアを再インストールしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>音声のデコードを開始できませんでした。</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>変換中にファイルが変更されました。</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>「%1」形式には変換できません：--to に指定できるのは mp3 か amr です</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs には 1 以上のコーデック数を指定してください（「%1」は無効です）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>オプション「%1」に値は指定できません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>「%1」は不明なオプションです</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>変換するファイルまたはフォルダーが指定されていません</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>AMR 録音（%1）から MP3 を、または MP3 ファイルから AMR を作成する</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>出力を DIR に置く。フォルダー内のメモは DIR/フォルダー名/... へ。省略時は各メモと同じ場所に出力する</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>コーデックを最大 N 個まで同時に実行する（既定値: コア数、この環境では %1）</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>失敗のみを表示する</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>各メモとその出力先を表示するだけで、何も作成しない</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>使用法: tolvane [ファイル|フォルダー]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>または: tolvane --to mp3|amr [オプション]... ファイル|フォルダー...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>指定したファイルを入れてウィンドウを開くか、ウィンドウを開かずに AMR ボイスメモを MP3 に、MP3 ファイルを AMR に変換します。フォルダーを指定すると、その下のファイルがすべて対象になります。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>終了ステータス: 0はすべてのファイルを変換できたとき、 1は変換に失敗したか追加できなかったファイルがあるとき、 2は何も開始できなかったとき。</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C を押すとすぐに終了し、完了した出力はすべて残ります。</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>ウィンドウを開くためのグラフィカルセッション（X11 または Wayland）がありません。ウィンドウなしで変換するには --to mp3 か --to amr を使ってください（tolvane --help を参照）</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>詳しくは &apos;tolvane --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to が指定されていません：mp3 か amr を指定してください</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output にはフォルダーを指定してください（空の名前は無効です）</translation>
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
            <numerusform>変換予定 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>変換済み %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The summary at the end: how many files were converted, then how many failed</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <translation>
            <numerusform>失敗 %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%2 件中 %1 件完了</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>AMR ファイルを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>MP3 ファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>MP3 ファイルを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>AMR ファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR から MP3 へ</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR 音声ファイル</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>出力 MP3 ファイル</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>AMR 音声を追加</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3 に変換</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 から AMR へ</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 音声ファイル</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>出力 AMR ファイル</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>MP3 音声を追加</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>AMR に変換</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 ファイル</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR ファイル</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>携帯電話の録音</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n 個のファイルまたはフォルダーを追加できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>音声のデコードを開始しています…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>音声をデコード中 %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>ファイルをデコードできません。</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>今回の一括変換では以降の失敗を表示しない</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n 個のファイルを変換できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>変換に成功しました。出力ファイルは出力フォルダーに保存されています。</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>%2 個のファイルのうち %1 個が完了</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>「%1」と表示されるフォルダーが複数あります：いずれかの名前を変更してから、もう一度フォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>AMR 録音ではありません。</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>MP3 ファイルではありません。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>上位のフォルダーと同一のフォルダーです：1 回だけ検索しました。</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>階層が深すぎます：その下のフォルダーは検索しませんでした。</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>検索が途中で終了しました：まだ到達していなかったファイルは一覧に含まれていません。</translation>
    </message>
</context>
</TS>
