<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ko</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TBatch</name>
    <message>
        <source>Can&apos;t create &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No free output name is left for &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Il ne reste aucun nom de sortie libre pour «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>No output name for &quot;%1&quot; fits in &quot;%2&quot;.</source>
        <translation>Aucun nom de sortie pour «&#xa0;%1&#xa0;» n’est assez court pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer there, or is not a file.</source>
        <translation>«&#xa0;%1&#xa0;» n’existe plus ou n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Can&apos;t open &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t create a file in &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer un fichier dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The damaged file &quot;%1&quot; is left on disk: it could not be removed (%2).</source>
        <translation>Le fichier endommagé «&#xa0;%1&#xa0;» est resté sur le disque&#xa0;: impossible de le supprimer (%2).</translation>
    </message>
    <message>
        <source>The codec was stopped by signal %1.</source>
        <translation>Le codec a été arrêté par le signal %1.</translation>
    </message>
    <message>
        <source>The codec ended with exit code %1.</source>
        <translation>Le codec s’est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The codec could not write the whole file.</source>
        <translation>Le codec n’a pas pu écrire le fichier en entier.</translation>
    </message>
    <message>
        <source>The codec made no file.</source>
        <translation>Le codec n’a produit aucun fichier.</translation>
    </message>
    <message>
        <source>The codec made an empty file.</source>
        <translation>Le codec a produit un fichier vide.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: a file or a link has its name.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: un fichier ou un lien porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The codec found no sound in the file.</source>
        <translation>Le codec n’a trouvé aucun son dans le fichier.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; don&apos;t exists.</source>
        <extracomment>Translate the meaning: the folder %1 does not exist</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>Audio codec error, please reinstall this software.</source>
        <translation>Erreur du codec audio. Veuillez réinstaller ce logiciel.</translation>
    </message>
    <message>
        <source>Can&apos;t start to deocde audio.</source>
        <extracomment>The codec program could not be started (translate the meaning; the English spelling is kept as it always was)</extracomment>
        <translation>Impossible de démarrer le décodage audio.</translation>
    </message>
    <message>
        <source>The file changed while it was converted.</source>
        <translation>Le fichier a été modifié pendant sa conversion.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A usage error; %1 is the option as typed, such as --output</extracomment>
        <translation>l’option «&#xa0;%1&#xa0;» nécessite une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind it makes: --to takes mp3 or amr</source>
        <extracomment>A usage error; %1 is what followed --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format pris en charge&#xa0;: --to accepte mp3 ou amr</translation>
    </message>
    <message>
        <source>--jobs takes a number of codecs from 1 up, not &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what followed --jobs. Keep --jobs as it is</extracomment>
        <translation>--jobs attend un nombre de codecs à partir de 1, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>A usage error, such as --quiet=yes; %1 is the option</extracomment>
        <translation>l’option «&#xa0;%1&#xa0;» n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is the option as typed</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <extracomment>A usage error: options were given, but no file or folder</extracomment>
        <translation>aucun fichier ni dossier à convertir</translation>
    </message>
    <message>
        <source>make MP3 from AMR recordings (%1), or AMR from MP3 files</source>
        <extracomment>--to: %1 is the list of endings taken for MP3, such as &quot;.amr .awb .3ga&quot;</extracomment>
        <translation>créer des MP3 à partir d’enregistrements AMR (%1) ou des AMR à partir de fichiers MP3</translation>
    </message>
    <message>
        <source>put the outputs in DIR, a folder&apos;s memos in DIR/FOLDER/...; without it, each output goes beside its memo</source>
        <translation>placer les fichiers produits dans DIR, ceux d’un dossier dans DIR/DOSSIER/...&#xa0;; sans cette option, chaque fichier produit est placé à côté de son mémo vocal</translation>
    </message>
    <message>
        <source>run at most N codecs at once (by default one per core: %1 here)</source>
        <translation>exécuter au plus N codecs à la fois (par défaut un par cœur, soit %1 ici)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>n’afficher que les échecs</translation>
    </message>
    <message>
        <source>print each memo and the output it would get; make nothing</source>
        <translation>afficher chaque mémo vocal et le fichier qu’il produirait&#xa0;; ne rien créer</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: tolvane [FILE|FOLDER]...</source>
        <extracomment>The first line of --help. Keep &quot;tolvane&quot;; FILE and FOLDER, the user&apos;s own, may be translated</extracomment>
        <translation>Utilisation&#xa0;: tolvane [FICHIER|DOSSIER]...</translation>
    </message>
    <message>
        <source>  or:  tolvane --to mp3|amr [OPTION]... FILE|FOLDER...</source>
        <extracomment>The second line of --help, under the first, its &quot;tolvane&quot; under the first&apos;s. Keep &quot;tolvane --to mp3|amr&quot;; the words in capitals as in the first line</extracomment>
        <translation>         ou&#xa0;: tolvane --to mp3|amr [OPTION]... FICHIER|DOSSIER...</translation>
    </message>
    <message>
        <source>Open the window with the files named, or convert AMR voice memos to MP3 and MP3 files to AMR without a window, a folder with the files below it.</source>
        <translation>Ouvre la fenêtre avec les fichiers indiqués, ou convertit sans fenêtre des mémos vocaux AMR en MP3 et des fichiers MP3 en AMR (pour un dossier, tous les fichiers qu’il contient).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was converted, 1 when a file failed or could not be added, 2 when nothing could start.</source>
        <translation>Code de sortie&#xa0;: 0 si tous les fichiers ont été convertis, 1 si un fichier a échoué ou n’a pas pu être ajouté, 2 si rien n’a pu démarrer.</translation>
    </message>
    <message>
        <source>Ctrl+C ends at once, keeping every finished output.</source>
        <translation>Ctrl+C interrompt immédiatement le traitement, en conservant tous les fichiers déjà produits.</translation>
    </message>
    <message>
        <source>no graphical session (X11 or Wayland) to open the window in; to convert without one, use --to mp3 or --to amr (see tolvane --help)</source>
        <extracomment>Said in a terminal where there is no desktop. Keep --to, mp3, amr and &quot;tolvane --help&quot; as they are</extracomment>
        <translation>aucune session graphique (X11 ou Wayland) où ouvrir la fenêtre&#xa0;; pour convertir sans fenêtre, utilisez --to mp3 ou --to amr (voir tolvane --help)</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;tolvane --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>--to is missing: give mp3 or amr</source>
        <extracomment>A usage error: options were given, but not --to. Keep --to, mp3 and amr as they are</extracomment>
        <translation>il manque --to&#xa0;: indiquez mp3 ou amr</translation>
    </message>
    <message>
        <source>--output needs a folder, not an empty name</source>
        <extracomment>A usage error: --output was given an empty name. Keep --output as it is</extracomment>
        <translation>--output attend un dossier, et non un nom vide</translation>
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
            <numerusform>%Ln à convertir</numerusform>
            <numerusform>%Ln à convertir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln converted</source>
        <translation>
            <numerusform>%Ln converti</numerusform>
            <numerusform>%Ln convertis</numerusform>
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
            <numerusform>%Ln en échec</numerusform>
            <numerusform>%Ln en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The status line on a terminal: files judged of all</extracomment>
        <translation>Traités&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The status line on a terminal: %1 is the time the batch should still take, as 1:05</extracomment>
        <translation>il reste %1</translation>
    </message>
</context>
<context>
    <name>TConverterForm</name>
    <message>
        <source>Please select one AMR file.</source>
        <translation>Veuillez sélectionner un fichier AMR.</translation>
    </message>
    <message>
        <source>Select folder to save MP3 files.</source>
        <translation>Choisissez le dossier où enregistrer les fichiers MP3.</translation>
    </message>
    <message>
        <source>Please select one MP3 file.</source>
        <translation>Veuillez sélectionner un fichier MP3.</translation>
    </message>
    <message>
        <source>Select folder to save AMR files.</source>
        <translation>Choisissez le dossier où enregistrer les fichiers AMR.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Title of the dialog that adds files to a list</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>AMR to MP3</source>
        <translation>AMR vers MP3</translation>
    </message>
    <message>
        <source>AMR Audio File</source>
        <translation>Fichier audio AMR</translation>
    </message>
    <message>
        <source>Output MP3 File</source>
        <translation>Fichier MP3 de sortie</translation>
    </message>
    <message>
        <source>Add AMR Audio</source>
        <translation>Ajouter AMR</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Convertir en MP3</translation>
    </message>
    <message>
        <source>MP3 to AMR</source>
        <translation>MP3 vers AMR</translation>
    </message>
    <message>
        <source>MP3 Audio File</source>
        <translation>Fichier audio MP3</translation>
    </message>
    <message>
        <source>Output AMR File</source>
        <translation>Fichier AMR de sortie</translation>
    </message>
    <message>
        <source>Add MP3 Audio</source>
        <translation>Ajouter MP3</translation>
    </message>
    <message>
        <source>Convert to AMR</source>
        <translation>Convertir en AMR</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button that removes the selected row from the list (the file stays)</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>A small button that ends the running batch</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Fichiers MP3</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Fichiers AMR</translation>
    </message>
    <message>
        <source>Phone Recordings</source>
        <extracomment>A file filter: every kind of file phones keep voice recordings in</extracomment>
        <translation>Enregistrements de téléphone</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) or folder(s) could not be added.</source>
        <translation>
            <numerusform>%n fichier ou dossier n’a pas pu être ajouté.</numerusform>
            <numerusform>%n fichiers ou dossiers n’ont pas pu être ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <extracomment>Caption of a message box, in capitals in English</extracomment>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Start to decode audio ...</source>
        <translation>Démarrage du décodage…</translation>
    </message>
    <message>
        <source>Decoding audio %1</source>
        <extracomment>The status while a file converts; %1 is how much of the output is written so far, such as &quot;125kb&quot;</extracomment>
        <translation>Décodage audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t decode file.</source>
        <translation>Impossible de décoder le fichier.</translation>
    </message>
    <message>
        <source>Show no more failures in this batch</source>
        <extracomment>A check box in the message about a file that failed</extracomment>
        <translation>Ne plus afficher les échecs de ce lot</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être converti.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être convertis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Success conversion, Output files save in the output folder.</source>
        <extracomment>The batch is over and its last file was converted (translate the meaning: the conversion succeeded and the files are in the chosen folder)</extracomment>
        <translation>Conversion réussie. Les fichiers sont enregistrés dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <extracomment>Tooltip of the batch&apos;s progress bar</extracomment>
        <translation>Fichiers traités&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>More than one folder reads as &quot;%1&quot;: rename one of them, then choose it again.</source>
        <extracomment>%1 is the chosen folder, in which an unreadable character shows as &quot;�&quot;; another folder&apos;s name reads the same</extracomment>
        <translation>Plusieurs dossiers s’affichent sous le nom « %1 » : renommez l’un d’eux, puis choisissez de nouveau le dossier.</translation>
    </message>
</context>
<context>
    <name>TFolderProblem</name>
    <message>
        <source>Not an AMR recording.</source>
        <translation>Ce n’est pas un enregistrement AMR.</translation>
    </message>
    <message>
        <source>Not an MP3 file.</source>
        <translation>Ce n’est pas un fichier MP3.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The same folder as one above it: searched only once.</source>
        <translation>C’est le même dossier qu’un dossier parent : parcouru une seule fois.</translation>
    </message>
    <message>
        <source>Too deep: the folders below it were not searched.</source>
        <translation>Trop profond : ses sous-dossiers n’ont pas été parcourus.</translation>
    </message>
    <message>
        <source>The search ended before it was done: files it had not reached are not listed.</source>
        <translation>Le parcours des dossiers s’est interrompu avant la fin : les fichiers qu’il n’avait pas encore atteints ne figurent pas dans la liste.</translation>
    </message>
</context>
</TS>
