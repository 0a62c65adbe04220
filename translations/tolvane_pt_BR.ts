<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 B</translation>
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
        <translation>Não foi possível criar “%1”: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Não resta nenhum nome de saída livre para “%1” em “%2”.</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Nenhum nome de saída para “%1” é curto o bastante para “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>“%1” não existe mais ou não é um arquivo.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Não foi possível abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar um arquivo em “%1”: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>O arquivo danificado “%1” ficou no disco: não foi possível removê-lo (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>O codec foi parado pelo sinal %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>O codec terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>O codec não conseguiu gravar o arquivo inteiro.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>O codec não gerou nenhum arquivo.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>O codec gerou um arquivo vazio.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Não foi possível criar a pasta “%1”: já existe um arquivo ou link com esse nome.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Não foi possível criar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>O codec não encontrou som no arquivo.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Erro no codec de áudio. Reinstale este programa.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Não foi possível iniciar a decodificação do áudio.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>O arquivo foi alterado durante a conversão.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>a opção “%1” requer um valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>“%1” não é um formato suportado: --to aceita mp3 ou amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs requer um número de codecs a partir de 1, não “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>nenhum arquivo ou pasta para converter</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>cria MP3 a partir de gravações AMR (%1) ou AMR a partir de arquivos MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>salva os arquivos gerados em DIR, e os de uma pasta em DIR/PASTA/...; sem esta opção, cada arquivo gerado fica ao lado do seu memo de voz</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>executa no máximo N codecs ao mesmo tempo (por padrão, um por núcleo: aqui %1)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>mostra só as falhas</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>mostra cada memo de voz e o arquivo que ele geraria; não cria nada</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Uso: tolvane [ARQUIVO|PASTA]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation> ou: tolvane --to mp3|amr [OPÇÃO]... ARQUIVO|PASTA...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Abre a janela com os arquivos indicados ou converte sem janela memos de voz AMR para MP3 e arquivos MP3 para AMR (de uma pasta, todos os arquivos que ela contém).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Status de saída: 0 se todos os arquivos foram convertidos, 1 se algum arquivo falhou ou não pôde ser adicionado, 2 se nada pôde ser iniciado.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C interrompe o processamento imediatamente, mantendo todos os arquivos já gerados.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>nenhuma sessão gráfica (X11 ou Wayland) para abrir a janela; para converter sem ela, use --to mp3 ou --to amr (veja tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Tente “tolvane --help” para mais informações.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>falta --to: informe mp3 ou amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output requer uma pasta, não um nome vazio</translation>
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
            <numerusform>Para converter: %Ln</numerusform>
            <numerusform>Para converter: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>Convertidos: %Ln</numerusform>
            <numerusform>Convertidos: %Ln</numerusform>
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
            <numerusform>com falha: %Ln</numerusform>
            <numerusform>com falha: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Concluídos: %1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Selecione um arquivo AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Selecione a pasta onde salvar os arquivos MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Selecione um arquivo MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Selecione a pasta onde salvar os arquivos AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR para MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Arquivo de áudio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Arquivo MP3 de saída</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Adicionar AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Converter para MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 para AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Arquivo de áudio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Arquivo AMR de saída</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Adicionar MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Converter para AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Arquivos MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Arquivos AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Gravações do celular</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>Não foi possível adicionar %n arquivo ou pasta.</numerusform>
            <numerusform>Não foi possível adicionar %n arquivos ou pastas.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>INFORMAÇÃO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Iniciando decodificação…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Decodificando áudio: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Não foi possível decodificar o arquivo.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Não mostrar mais falhas deste lote</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>Não foi possível converter %n arquivo.</numerusform>
            <numerusform>Não foi possível converter %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Conversão concluída. Os arquivos foram salvos na pasta de saída.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Arquivos concluídos: %1 de %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Mais de uma pasta aparece como “%1”: renomeie uma delas e selecione a pasta novamente.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Não é uma gravação AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Não é um arquivo MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>É a mesma pasta que uma pasta acima dela: pesquisada só uma vez.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Profunda demais: as subpastas não foram pesquisadas.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>A pesquisa terminou antes de concluir: os arquivos que ela ainda não tinha alcançado não aparecem na lista.</translation>
    </message>
</context>
</TS>
