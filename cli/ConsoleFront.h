// The command line's front on the engine: the files named added as a dropped folder's are,
// converted by a batch as the window's are, and what happens said on the terminal.
#pragma once

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "convert/Batch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TConversionList;
class TFileAdder;
struct TFolderProblem;
struct TFoundFile;

// How the program ends, as a script reads it.
enum TExitStatus {
    kAllConverted = 0,
    kSomeFailed = 1,  // a file failed or could not be added; the rest were converted
    kNothingStarted = 2, // a usage error, no output folder, no codec
};

class TConsoleFront : public QObject {
    Q_OBJECT

public:
    TConsoleFront(const TCommandLine &line, TConsole &console, QObject *parent = nullptr);
    ~TConsoleFront() override;

    // Checks, adds and converts; the application's event loop then ends with the status.
    void Start();
    // Ctrl+C, a closed terminal, a kill: the batch ends as Stop ends it in the window.
    void Interrupt(int signal);

private:
    void Found(quint64 add, const QList<TFoundFile> &files);
    void AddDone(quint64 add, const QList<TFolderProblem> &problems);
    void StartBatch();
    void RowReached(int row);
    void RowConverted(int row, const QByteArray &output);
    void RowFailed(int row, const QString &reason);
    void CodecNotStarted(int row, const QString &details);
    // The summary; the status follows from the counts unless given.
    void Finished(int converted, int failed, int status = -1);
    void DrawStatus();
    void Failure(const QString &what, const QString &why);
    void Result(const QString &line);
    void End(int status);
    QString Shown(int row) const;

    const TCommandLine FLine;
    TConsole &FConsole;
    QByteArray FOutput; // the output folder, absolute; empty for beside the memos
    TConversionList *FList = nullptr;
    TFileAdder *FAdder = nullptr;
    TBatchPtr FBatch;
    int FNotAdded = 0; // paths that could not be added, each a failure
    int FDone = 0;     // rows judged
    int FFailedRows = 0;
    int FCurrent = -1;
    bool FEnded = false;
    QElapsedTimer FClock;
    QTimer FRedraw{this};   // the time left, once a second
    QTimer FDrawSoon{this}; // a change, drawn a few times a second at most
};

// The program without a window: --help, --version, a usage error or a batch. Answers the exit
// status.
int RunCommandLine(int argc, char *argv[], const QList<QByteArray> &arguments);
