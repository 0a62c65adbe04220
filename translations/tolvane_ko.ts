<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1바이트</translation>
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
        <translation>“%1”을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>“%2”에 “%1”의 출력 파일에 사용할 수 있는 이름이 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>“%2”에 들어갈 수 있는 “%1”의 출력 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>“%1”이(가) 더 이상 없거나 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>“%1”을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>“%1”에 파일을 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>손상된 파일 “%1”을(를) 삭제할 수 없어 디스크에 남아 있습니다(%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>코덱이 시그널 %1에 의해 중지되었습니다.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>코덱이 종료되었습니다(종료 코드 %1).</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>코덱이 파일 전체를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>코덱이 파일을 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>코덱이 빈 파일을 만들었습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다: 같은 이름의 파일이나 링크가 있습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>폴더 “%1”을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>코덱이 파일에서 소리를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>“%1” 폴더가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>오디오 코덱 오류입니다. 이 소프트웨어를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>오디오 디코딩을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>변환하는 동안 파일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>옵션 “%1”에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>“%1” 형식으로는 변환할 수 없습니다: --to에는 mp3 또는 amr을 지정하십시오</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs에는 1 이상의 코덱 수를 지정하십시오(“%1”은(는) 사용할 수 없음)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>옵션 “%1”에는 값을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>알 수 없는 옵션 “%1”</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>변환할 파일이나 폴더를 지정하지 않았습니다</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>AMR 녹음(%1)에서 MP3를, 또는 MP3 파일에서 AMR을 만듭니다</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>출력 파일을 DIR에 둡니다(폴더 안의 메모는 DIR/폴더명/... 아래에). 지정하지 않으면 각 출력 파일을 원래 메모 옆에 만듭니다</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>코덱을 한 번에 최대 N개까지 실행합니다(기본값은 코어마다 하나로, 이 컴퓨터에서는 %1개)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>실패만 출력합니다</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>각 메모와 만들어질 출력 파일을 출력만 하고 아무것도 만들지 않습니다</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>이 도움말을 출력하고 끝냅니다</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>버전을 출력하고 끝냅니다</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>사용법: tolvane [파일|폴더]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>  또는: tolvane --to mp3|amr [옵션]... 파일|폴더...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>지정한 파일을 넣어 창을 열거나, 창 없이 AMR 음성 메모를 MP3로, MP3 파일을 AMR로 변환합니다. 폴더를 지정하면 그 아래에 있는 파일이 모두 대상이 됩니다.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>종료 상태: 모든 파일을 변환하면 0, 변환에 실패했거나 추가하지 못한 파일이 있으면 1, 아무것도 시작하지 못하면 2.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C를 누르면 즉시 끝나며, 완성된 출력 파일은 모두 남습니다.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>창을 열 그래픽 세션(X11 또는 Wayland)이 없습니다. 창 없이 변환하려면 --to mp3 또는 --to amr을 사용하십시오(tolvane --help 참고)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>자세한 내용은 &apos;tolvane --help&apos;를 실행해 보십시오.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to가 없습니다: mp3 또는 amr을 지정하십시오</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output에는 폴더를 지정하십시오(빈 이름은 사용할 수 없음)</translation>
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
            <numerusform>%Ln개 변환 예정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln개 변환됨</numerusform>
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
            <numerusform>%Ln개 실패</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%2개 중 %1개 완료</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>%1 남음</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>AMR 파일을 하나 선택하십시오.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>MP3 파일을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>MP3 파일을 하나 선택하십시오.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>AMR 파일을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR에서 MP3로</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR 오디오 파일</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>출력 MP3 파일</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>AMR 파일 추가</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3로 변환</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3에서 AMR로</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 오디오 파일</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>출력 AMR 파일</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>MP3 파일 추가</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>AMR로 변환</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>제거</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>중지</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 파일</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR 파일</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>휴대폰 녹음</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>파일 또는 폴더 %n개를 추가하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>오디오 디코딩을 시작하는 중…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>오디오 디코딩 중 %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>파일을 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>이번 일괄 작업에서는 실패를 더 이상 표시하지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>파일 %n개를 변환하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>변환에 성공했습니다. 출력 파일은 출력 폴더에 저장되었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>파일 %2개 중 %1개 완료</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>“%1”(으)로 표시되는 폴더가 둘 이상 있습니다: 그중 하나의 이름을 바꾼 다음 폴더를 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>AMR 녹음이 아닙니다.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>MP3 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>상위 폴더 중 하나와 같은 폴더입니다: 한 번만 검색했습니다.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>너무 깊습니다: 그 아래의 폴더는 검색하지 않았습니다.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>검색이 도중에 끝났습니다: 아직 검색하지 못한 파일은 목록에 없습니다.</translation>
    </message>
</context>
</TS>
