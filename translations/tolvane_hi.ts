<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 बाइट</translation>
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
        <translation>&quot;%1&quot; को बनाया नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>&quot;%2&quot; में &quot;%1&quot; के लिए कोई खाली आउटपुट नाम नहीं बचा है।</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; के लिए कोई भी आउटपुट नाम &quot;%2&quot; में नहीं समाता।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>&quot;%1&quot; अब मौजूद नहीं है, या वह फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; को खोला नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; में फ़ाइल नहीं बनाई जा सकी: %2।</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>क्षतिग्रस्त फ़ाइल &quot;%1&quot; डिस्क पर रह गई है: उसे हटाया नहीं जा सका (%2)।</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>कोडेक को सिग्नल %1 द्वारा रोक दिया गया।</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>कोडेक निकास कोड %1 के साथ समाप्त हुआ।</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>कोडेक पूरी फ़ाइल नहीं लिख सका।</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>कोडेक ने कोई फ़ाइल नहीं बनाई।</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>कोडेक ने एक खाली फ़ाइल बनाई।</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>फ़ोल्डर &quot;%1&quot; नहीं बनाया जा सका: इस नाम से एक फ़ाइल या लिंक पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>फ़ोल्डर &quot;%1&quot; नहीं बनाया जा सका: %2।</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>कोडेक को फ़ाइल में कोई ध्वनि नहीं मिली।</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>फ़ोल्डर &quot;%1&quot; मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>ऑडियो कोडेक त्रुटि, कृपया यह सॉफ़्टवेयर फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>ऑडियो डिकोड करना शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>रूपांतरण के दौरान फ़ाइल बदल गई।</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>विकल्प &apos;%1&apos; के साथ एक मान देना ज़रूरी है</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>&apos;%1&apos; प्रारूप नहीं बनाया जा सकता: --to के साथ mp3 या amr दें</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs को 1 या उससे अधिक कोडेक की संख्या चाहिए, &apos;%1&apos; नहीं</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>विकल्प &apos;%1&apos; कोई मान नहीं लेता</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>अज्ञात विकल्प &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>रूपांतरित करने के लिए कोई फ़ाइल या फ़ोल्डर नहीं दिया गया</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>AMR रिकॉर्डिंग (%1) से MP3, या MP3 फ़ाइलों से AMR बनाएँ</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>आउटपुट DIR में रखें, फ़ोल्डर की रिकॉर्डिंग के आउटपुट DIR/फ़ोल्डर/... में; इसके बिना हर आउटपुट अपनी रिकॉर्डिंग के पास बनता है</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>एक साथ अधिकतम N कोडेक चलाएँ (डिफ़ॉल्ट रूप से हर कोर पर एक: यहाँ %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>केवल विफलताएँ दिखाएँ</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>हर रिकॉर्डिंग और उससे बनने वाला आउटपुट दिखाएँ; कुछ भी न बनाएँ</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>यह सहायता दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>संस्करण दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>उपयोग: tolvane [फ़ाइल|फ़ोल्डर]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>   या: tolvane --to mp3|amr [विकल्प]... फ़ाइल|फ़ोल्डर...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>बताई गई फ़ाइलों के साथ विंडो खोलें, या विंडो के बिना AMR वॉइस रिकॉर्डिंग को MP3 में और MP3 फ़ाइलों को AMR में रूपांतरित करें; फ़ोल्डर देने पर उसके अंदर की सभी फ़ाइलें ली जाती हैं।</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>निकास स्थिति: 0 यदि हर फ़ाइल रूपांतरित हो गई, 1 यदि कोई फ़ाइल विफल रही या जोड़ी नहीं जा सकी, 2 यदि कुछ भी शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C से काम तुरंत रुक जाता है; जो आउटपुट पूरे हो चुके हैं, वे बने रहते हैं।</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>विंडो खोलने के लिए कोई ग्राफ़िकल सत्र (X11 या Wayland) नहीं है; इसके बिना रूपांतरित करने के लिए --to mp3 या --to amr का उपयोग करें (देखें tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>अधिक जानकारी के लिए &apos;tolvane --help&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>--to नहीं दिया गया: mp3 या amr दें</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output को एक फ़ोल्डर चाहिए, खाली नाम नहीं</translation>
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
            <numerusform>%Ln फ़ाइल रूपांतरित होगी</numerusform>
            <numerusform>%Ln फ़ाइलें रूपांतरित होंगी</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln फ़ाइल रूपांतरित</numerusform>
            <numerusform>%Ln फ़ाइलें रूपांतरित</numerusform>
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
            <numerusform>%Ln विफल</numerusform>
            <numerusform>%Ln विफल</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>%2 में से %1 पूर्ण</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>%1 शेष</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>कृपया एक AMR फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>MP3 फ़ाइलें सहेजने के लिए फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>कृपया एक MP3 फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>AMR फ़ाइलें सहेजने के लिए फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR से MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>AMR ऑडियो फ़ाइल</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>आउटपुट MP3 फ़ाइल</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>AMR जोड़ें</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3 में रूपांतरित करें</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 से AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>MP3 ऑडियो फ़ाइल</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>आउटपुट AMR फ़ाइल</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>MP3 जोड़ें</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>AMR में रूपांतरित करें</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>फ़ाइल आकार</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 फ़ाइलें</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR फ़ाइलें</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>फ़ोन रिकॉर्डिंग</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n फ़ाइल या फ़ोल्डर नहीं जोड़ा जा सका।</numerusform>
            <numerusform>%n फ़ाइलें या फ़ोल्डर नहीं जोड़े जा सके।</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>ऑडियो डिकोड करना शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>ऑडियो डिकोड हो रहा है: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>फ़ाइल डिकोड नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>इस बैच में और विफलताएँ न दिखाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n फ़ाइल रूपांतरित नहीं की जा सकी।</numerusform>
            <numerusform>%n फ़ाइलें रूपांतरित नहीं की जा सकीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>रूपांतरण सफल रहा। आउटपुट फ़ाइलें आउटपुट फ़ोल्डर में सहेज दी गई हैं।</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>पूरी हुई फ़ाइलें: %2 में से %1</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>एक से अधिक फ़ोल्डर &quot;%1&quot; के रूप में दिखते हैं: उनमें से किसी एक का नाम बदलें, फिर फ़ोल्डर दोबारा चुनें।</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>यह AMR रिकॉर्डिंग नहीं है।</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>यह MP3 फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>यह सामान्य फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>यह वही फ़ोल्डर है जो इसके ऊपर भी है: इसमें केवल एक बार खोज की गई।</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>यह बहुत गहराई पर है: इसके नीचे के फ़ोल्डरों में खोज नहीं की गई।</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>खोज पूरी होने से पहले ही रुक गई: जिन फ़ाइलों तक वह नहीं पहुँची थी, वे सूची में नहीं हैं।</translation>
    </message>
</context>
</TS>
