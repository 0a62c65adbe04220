// The command line's batch: the checks before it, the add, the batch, and what is printed.
#include "cli/ConsoleFront.h"

#include "convert/CodecContract.h"
#include "lists/Background.h"
#include "lists/ConversionList.h"
#include "lists/Endings.h"
#include "lists/FileAdder.h"
#include "lists/Paths.h"
#include "lists/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

QString Number(qint64 number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

// 1:05 or 1:02:03, in the digits of the user's language.
QString Duration(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 999) / 1000;
    const QString minutes = QStringLiteral("%L1:%L2")
                                .arg(seconds / 60 % 60, seconds >= 3600 ? 2 : 1, 10, QLatin1Char('0'))
                                .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%L1:%2").arg(seconds / 3600).arg(minutes) : minutes;
}

} // namespace

TConsoleFront::TConsoleFront(const TCommandLine &line, TConsole &console, QObject *parent)
    : QObject(parent), FLine(line), FConsole(console)
{
    FRedraw.setInterval(1000);
    connect(&FRedraw, &QTimer::timeout, this, &TConsoleFront::DrawStatus);
    FDrawSoon.setSingleShot(true);
    FDrawSoon.setInterval(100);
    connect(&FDrawSoon, &QTimer::timeout, this, &TConsoleFront::DrawStatus);
}

TConsoleFront::~TConsoleFront() = default;

void TConsoleFront::Start()
{
    const QString exeDir = QCoreApplication::applicationDirPath() + u'/';
    if (!CodecFilesPresent(exeDir)) {
        Failure(QString(), TBatch::WhyNoCodec());
        return End(kNothingStarted);
    }
    if (!FLine.output.isEmpty()) {
        FOutput = AbsolutePath(FLine.output);
        if (const std::optional<QString> why = TBatch::WhyNoOutputFolder(FOutput)) {
            Failure(QString(), *why);
            return End(kNothingStarted);
        }
    }
    const TDirection direction = *FLine.to;
    FList = new TConversionList(direction, this);
    FAdder = new TFileAdder(QCoreApplication::applicationDirPath() + QStringLiteral("/tolvane-walk"), this);
    connect(FAdder, &TFileAdder::Found, this, &TConsoleFront::Found);
    connect(FAdder, &TFileAdder::Done, this, &TConsoleFront::AddDone);
    // Folders are walked as a dropped one is.
    const QList<QByteArray> kinds = TextsOf(direction).inputExtensions;
    FAdder->Add({FLine.paths, true, kinds, kinds, true});
}

void TConsoleFront::Found(quint64, const QList<TFoundFile> &files)
{
    FList->Add(files);
}

void TConsoleFront::AddDone(quint64, const QList<TFolderProblem> &problems)
{
    for (const TFolderProblem &problem : problems) {
        // An empty name given is named too, as the empty name it is.
        const bool given = problem.kind == TFolderProblem::NotThere;
        Failure(given && problem.path.isEmpty() ? QStringLiteral("\"\"") : ShownPath(problem.path),
                ProblemText(problem, *FLine.to));
    }
    FNotAdded += int(problems.size());
    if (!FEnded)
        StartBatch();
}

void TConsoleFront::StartBatch()
{
    if (FList->Count() == 0)
        return Finished(0, 0);
    TBatchJob job;
    job.direction = *FLine.to;
    for (int row = 0; row < FList->Count(); ++row) {
        const TListRow &listed = FList->Row(row);
        job.rows.append({listed.path, listed.tree, listed.subfolder});
    }
    job.outputDir = FOutput;
    job.besideInputs = FOutput.isEmpty();
    job.exeDir = QCoreApplication::applicationDirPath() + u'/';
    TBatchOptions options;
    options.codecs = FLine.jobs > 0 ? FLine.jobs : std::max(1, QThread::idealThreadCount());
    options.dryRun = FLine.dryRun;
    FBatch.reset(new TBatch(std::move(job), options));
    TBatch *batch = FBatch.get();
    connect(batch, &TBatch::FolderMissing, this, [this] {
        Failure(QString(), TBatch::WhyFolderMissing(ShownPath(FOutput)));
        End(kNothingStarted);
    }, Qt::QueuedConnection);
    connect(batch, &TBatch::RowReached, this, &TConsoleFront::RowReached, Qt::QueuedConnection);
    connect(batch, &TBatch::RowConverted, this, &TConsoleFront::RowConverted, Qt::QueuedConnection);
    connect(batch, &TBatch::RowFailed, this, &TConsoleFront::RowFailed, Qt::QueuedConnection);
    connect(batch, &TBatch::CodecNotStarted, this, &TConsoleFront::CodecNotStarted, Qt::QueuedConnection);
    connect(batch, &TBatch::Finished, this, [this](bool, int converted, int failed) {
        Finished(converted, failed);
    }, Qt::QueuedConnection);
    FClock.start();
    if (FConsole.Terminal() && !FLine.quiet && !FLine.dryRun)
        FRedraw.start();
    batch->Start();
}

void TConsoleFront::RowReached(int row)
{
    FCurrent = row;
    if (!FDrawSoon.isActive())
        FDrawSoon.start();
}

// On a terminal the status line says how far the batch is; elsewhere each file is a line.
void TConsoleFront::RowConverted(int row, const QByteArray &output)
{
    ++FDone;
    if (!FLine.quiet && (FLine.dryRun || !FConsole.Terminal())) {
        //: A memo and its output, one a line; scripts read the arrow, keep " -> " as it is
        Result(tr("%1 -> %2").arg(Shown(row), ShownPath(output)));
    }
}

void TConsoleFront::RowFailed(int row, const QString &reason)
{
    ++FDone;
    ++FFailedRows;
    Failure(Shown(row), reason);
    if (FBatch)
        FBatch->Continue();
}

// The codec cannot be run: the rows left are not converted.
void TConsoleFront::CodecNotStarted(int row, const QString &details)
{
    const QString why = TBatch::WhyCodecNotStarted();
    Failure(QString(), details.isEmpty() ? why : ReasonLine(why, details));
    const int converted = FDone - FFailedRows;
    Finished(converted, FList->Count() - converted, converted > 0 ? kSomeFailed : kNothingStarted);
    Q_UNUSED(row)
}

void TConsoleFront::Finished(int converted, int failed, int status)
{
    failed += FNotAdded;
    FConsole.ClearStatus();
    if (!FLine.quiet) {
        const QString done = FLine.dryRun ? tr("%Ln to convert", nullptr, converted)
                                          : tr("%Ln converted", nullptr, converted);
        //: The summary at the end: how many files were converted, then how many failed
        Result(tr("%1, %2").arg(done, tr("%Ln failed", nullptr, failed)));
    }
    End(status >= 0 ? status : failed > 0 ? kSomeFailed : kAllConverted);
}

void TConsoleFront::DrawStatus()
{
    if (FEnded || !FConsole.Terminal() || FLine.quiet || FLine.dryRun || !FBatch)
        return;
    const int all = FList->Count();
    //: The status line on a terminal: files judged of all
    const QString done = tr("%1 of %2 done").arg(Number(FDone), Number(all));
    const QString name = FCurrent >= 0 && FDone < all ? ShownPath(FileNamePart(FList->Row(FCurrent).path))
                                                      : QString();
    QString left;
    if (FDone > 0 && FDone < all) {
        //: The status line on a terminal: %1 is the time the batch should still take, as 1:05
        left = tr("%1 left").arg(Duration(FClock.elapsed() * (all - FDone) / FDone));
    }
    FConsole.Status(done, name, left);
}

void TConsoleFront::Failure(const QString &what, const QString &why)
{
    FConsole.Err(QStringLiteral("tolvane: ") + ReasonLine(what, why));
}

// A line of results; a reader that has gone ends the batch as Ctrl+C would.
void TConsoleFront::Result(const QString &line)
{
    if (!FConsole.Out(line))
        Interrupt(SIGPIPE);
}

void TConsoleFront::Interrupt(int signal)
{
    if (FEnded)
        return;
    End(128 + signal);
}

// The batch is halted (every codec ended, every working file removed, what was published
// kept) and the walk stopped; the event loop ends with `status`.
void TConsoleFront::End(int status)
{
    if (FEnded)
        return;
    FEnded = true;
    FRedraw.stop();
    FDrawSoon.stop();
    FBatch.reset();
    if (FAdder)
        FAdder->Stop();
    FConsole.ClearStatus();
    QCoreApplication::exit(status);
}

QString TConsoleFront::Shown(int row) const
{
    return ShownPath(FList->Row(row).path);
}

int RunCommandLine(int argc, char *argv[], const QList<QByteArray> &arguments)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    TTranslations translations;
    translations.Load();
    // Read again now that its words can be translated.
    const TCommandLine line = ParseCommandLine(arguments);
    TConsole console;
    switch (line.action) {
    case TCommandLine::Help:
        console.Out(HelpText(std::max(1, QThread::idealThreadCount())).chopped(1));
        return kAllConverted;
    case TCommandLine::Version:
        console.Out(VersionText().chopped(1));
        return kAllConverted;
    case TCommandLine::Usage:
        console.Err(QStringLiteral("tolvane: ") + line.error);
        console.Err(TCommandLine::tr("Try 'tolvane --help' for more information."));
        return kNothingStarted;
    case TCommandLine::Window:
    case TCommandLine::Convert:
        break;
    }
    TConsoleFront front(line, console);
    OnEndingSignals(&front, [&front](int signal) { front.Interrupt(signal); });
    QMetaObject::invokeMethod(&front, &TConsoleFront::Start, Qt::QueuedConnection);
    const int status = application.exec();
    // The batch's thread removes its working files; a walk stuck on a mount that never
    // answers is not waited for.
    if (!Background::Settle(3000)) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
