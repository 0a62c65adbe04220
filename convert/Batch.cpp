// A batch's life: its thread, its start, how it moves from row to row, its end; and how it
// names and publishes what it makes.
#include "convert/Batch.h"

#include "convert/OutputFolders.h"
#include "convert/OutputNaming.h"
#include "lists/Background.h"
#include "lists/Paths.h"

#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TBatch::TBatch(TBatchJob job, TBatchOptions options) : FJob(std::move(job)), FOptions(options)
{
    FOptions.codecs = std::max(1, FOptions.codecs);
    Timer.setInterval(FOptions.tickInterval);
    connect(&Timer, &QTimer::timeout, this, &TBatch::TimerTimer);
    FPromptTick.setSingleShot(true);
    FPromptTick.setInterval(0);
    connect(&FPromptTick, &QTimer::timeout, this, [this] {
        if (Timer.isActive())
            TimerTimer();
    });
    FLookAheadTick.setSingleShot(true);
    FLookAheadTick.setInterval(0);
    connect(&FLookAheadTick, &QTimer::timeout, this, &TBatch::TopUpLookAhead);
}

// Runs in the batch's thread, which ends once the codecs it killed are gone.
TBatch::~TBatch()
{
    EndRuns();
    FBeside.clear();
    FFolders.reset();
    if (!FReaper)
        return;
    QThread *thread = FThread;
    if (FReaper->Empty()) {
        delete FReaper;
        thread->quit();
        return;
    }
    TReaper *reaper = FReaper;
    connect(reaper, &TReaper::Emptied, reaper, [reaper, thread] {
        reaper->deleteLater();
        thread->quit();
    });
}

QString TBatch::WhyFolderMissing(const QString &shownFolder)
{
    //: Translate the meaning: the folder %1 does not exist
    return tr("Directory \"%1\" don't exists.").arg(shownFolder);
}

QString TBatch::WhyCantCreateIn(const QByteArray &folder, int error)
{
    return tr("Can't create a file in \"%1\": %2.").arg(ShownPath(folder), ErrorText(error));
}

std::optional<QString> TBatch::WhyNoOutputFolder(const QByteArray &folder)
{
    if (!DirectoryExists(folder))
        return WhyFolderMissing(ShownPath(folder));
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return WhyCantCreateIn(folder, errno);
    return std::nullopt;
}

QString TBatch::WhyNoCodec()
{
    return tr("Audio codec error, please reinstall this software.");
}

QString TBatch::WhyCodecNotStarted()
{
    //: The codec program could not be started (translate the meaning; the English spelling is kept as it always was)
    return tr("Can't start to deocde audio.");
}

void TBatch::Start()
{
    if (FThread)
        return;
    FThread = new QThread;
    FThread->setObjectName(QStringLiteral("batch"));
    moveToThread(FThread);
    Background::Start(FThread, true);
    QMetaObject::invokeMethod(this, &TBatch::Begin, Qt::QueuedConnection);
}

void TBatch::Continue()
{
    QMetaObject::invokeMethod(this, [this] {
        if (FStage != TStage::Waiting)
            return;
        FStage = TStage::Running;
        FRuns.erase(FCurrentRow);
        StartRowsFrom(FCurrentRow + 1);
    }, Qt::QueuedConnection);
}

void TBatch::Halt()
{
    if (!FThread) {
        delete this;
        return;
    }
    QMetaObject::invokeMethod(this, [this] {
        EndRuns();
        deleteLater();
    }, Qt::QueuedConnection);
}

// The output folder is looked at here, never on the window's thread, where a mount that has
// stopped answering would hold the window.
void TBatch::Begin()
{
    if (FStage != TStage::Ready)
        return;
    FReaper = new TReaper;
    if (FJob.besideInputs) {
        FStage = TStage::Running;
        StartRowsFrom(0);
        return;
    }
    QByteArray folder = FJob.outputDir;
    // A name that reads with U+FFFD may be either of two folders that read alike, whatever
    // the window took it for: then none is taken.
    if (FJob.chosenDir.contains(QChar::ReplacementCharacter)) {
        bool unclear = false;
        const QByteArray found = FolderOfShownPath(FJob.chosenDir, &unclear);
        if (unclear) {
            FStage = TStage::Over;
            emit FolderUnclear();
            return;
        }
        if (!DirectoryExists(folder))
            folder = found;
    }
    if (!DirectoryExists(folder)) {
        FStage = TStage::Over;
        emit FolderMissing();
        return;
    }
    FFolders = std::make_unique<TOutputFolders>(folder, !FOptions.dryRun);
    FStage = TStage::Running;
    emit FolderOpened(folder);
    StartRowsFrom(0);
}

QByteArray TBatch::OutputExtension() const
{
    return TextsOf(FJob.direction).outputExtension;
}

// Moves the batch to `row`: a row converted ahead is taken up as it is, any other is started
// now. A row that cannot start (its input is gone, no working file can be made) fails.
void TBatch::StartRowsFrom(int row)
{
    if (FOptions.dryRun) {
        PlanRowsFrom(row);
        return;
    }
    if (row >= FJob.rows.size()) {
        FinishBatch();
        return;
    }
    FCurrentRow = row;
    FInputPath = FJob.rows.at(row).path;
    FInputName = FileNamePart(FInputPath);
    FOutputPath.clear();
    emit RowReached(row);
    TCodecRun *run = CurrentRun();
    // Converted ahead from a memo that has gone or been replaced since: the row's turn
    // decides, as it would have for a row started only now.
    if (run && !run->InputStillAt(FInputPath)) {
        FRuns.erase(row);
        run = nullptr;
    }
    if (run) {
        run->SetAhead(false);
    } else {
        QString why;
        const TStart start = StartDecoding(&why);
        if (start == TStart::RowFailed)
            FailRow(row, why, why);
        if (start != TStart::Running)
            return;
        run = CurrentRun();
    }
    emit RowStarting(row);
    Timer.start();
    if (run->Ended())
        BringTickForward();
    FLookAheadTick.start();
}

// A dry run: each row in turn gets the name it would be published under now, which no
// other row of the run gets; a memo that could not be read fails as it would.
void TBatch::PlanRowsFrom(int row)
{
    for (; row < FJob.rows.size(); ++row) {
        FCurrentRow = row;
        FInputPath = FJob.rows.at(row).path;
        FInputName = FileNamePart(FInputPath);
        emit RowReached(row);
        QString why;
        TCodecRun look(row, *FReaper);
        if (const int error = look.OpenInput(FInputPath))
            why = WhyNoInput(error);
        else
            FOutputPath = PlanOutput(&why);
        if (!why.isEmpty()) {
            FailRow(row, why, why);
            return;
        }
        ++FConverted;
        emit RowConverted(row, FOutputPath);
    }
    FinishBatch();
}

void TBatch::FailRow(int row, const QString &reason, const QString &details)
{
    ++FFailed;
    Timer.stop();
    FStage = TStage::Waiting;
    emit RowFailed(row, reason, details);
}

void TBatch::EndRuns()
{
    FStage = TStage::Over;
    Timer.stop();
    FPromptTick.stop();
    // Each run's codec is killed and its working file removed; nobody waits for a codec to die.
    FRuns.clear();
    FLookAheadTick.stop();
    FCurrentRow = -1;
}

void TBatch::FinishBatch()
{
    EndRuns();
    emit Finished(FLastConverted, FConverted, FFailed);
}

// The folders outputs go to: the chosen one's, or the memo's own. A memo's folder is kept as
// long as a row in hand needs it, so that a tree of thousands holds only a few.
TOutputFolders &TBatch::FoldersOf(int row)
{
    if (!FJob.besideInputs)
        return *FFolders;
    QByteArray folder = DirectoryPart(FJob.rows.at(row).path);
    if (folder.isEmpty())
        folder = ".";
    if (const auto found = FBeside.find(folder); found != FBeside.end())
        return *found->second;
    constexpr size_t kKeptFolders = 32;
    if (FBeside.size() >= kKeptFolders) {
        QSet<QByteArray> needed;
        for (const auto &entry : FRuns)
            needed.insert(DirectoryPart(FJob.rows.at(entry.first).path));
        std::erase_if(FBeside, [&](const auto &entry) { return !needed.contains(entry.first); });
    }
    return *FBeside.emplace(folder, std::make_unique<TOutputFolders>(folder, !FOptions.dryRun))
                .first->second;
}

QString TBatch::WhyNoName(const QByteArray &folder, bool asked) const
{
    const QString name = ShownPath(FInputName);
    const QString in = ShownPath(folder);
    return asked ? tr("No free output name is left for \"%1\" in \"%2\".").arg(name, in)
                 : tr("No output name for \"%1\" fits in \"%2\".").arg(name, in);
}

namespace {

// Whatever stands under a name takes it, a dangling link too.
bool NameTaken(const TOutputFolders::TFolder &folder, const QByteArray &name)
{
    struct stat status;
    return folder.fd >= 0 && ::fstatat(folder.fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

QString WhyNoFolder(const TOutputFolders::TFolder &folder)
{
    return folder.notAFolder
        ? TBatch::tr("Can't make the folder \"%1\": a file or a link has its name.").arg(ShownPath(folder.failedAt))
        : TBatch::tr("Can't make the folder \"%1\": %2.").arg(ShownPath(folder.failedAt), ErrorText(folder.error));
}

} // namespace

// The folder the current row's output goes to; one that failed, with why.
TOutputFolders::TFolder TBatch::CurrentFolder(QString *whyNone)
{
    const TBatchRow &row = FJob.rows.at(FCurrentRow);
    TOutputFolders &folders = FoldersOf(FCurrentRow);
    TOutputFolders::TFolder folder =
        FJob.besideInputs ? folders.Root() : folders.Folder(JoinPath(row.tree, row.subfolder));
    if (folder.Failed())
        *whyNone = WhyNoFolder(folder);
    return folder;
}

// The name the current row would be published under now: the first free one in its folder,
// passing over those this run has given already. A folder not there yet would be made; a
// name a card refuses would still be made fit when it is published.
QByteArray TBatch::PlanOutput(QString *whyNone)
{
    const TOutputFolders::TFolder folder = CurrentFolder(whyNone);
    if (folder.Failed())
        return QByteArray();
    bool asked = false;
    const auto taken = [&](const QByteArray &name) {
        asked = true;
        return FPlanned.contains(JoinPath(folder.path, name)) || NameTaken(folder, name);
    };
    const TOutputName planned = MakeOutputFileName(folder.path, FInputName, OutputExtension(), taken,
                                                   FoldersOf(FCurrentRow).NameMax());
    if (planned.path.isEmpty())
        *whyNone = WhyNoName(folder.path, asked);
    else
        FPlanned.insert(planned.path);
    return planned.path;
}

// Publishes the current row's whole file under the first free name of the naming rule, in
// the row's own folder below the output folder: a name is taken only by a file that
// appears under it whole, and whatever stands under a name already (a file, a folder, a
// link, even a dangling one) is passed over and left alone. A name the folder's file system
// refuses is made fit for it. Answers the published path, or nothing with the reason.
QByteArray TBatch::PublishOutput(TCodecRun &run, QString *whyNone)
{
    const TOutputFolders::TFolder folder = CurrentFolder(whyNone);
    if (folder.Failed())
        return QByteArray();
    bool asked = false;
    const auto taken = [&](const QByteArray &name) {
        asked = true;
        return NameTaken(folder, name);
    };
    const int nameMax = FoldersOf(FCurrentRow).NameMax();
    bool fitted = false;
    int from = 0;
    for (;;) {
        const TOutputName candidate = MakeOutputFileName(folder.path, FInputName, OutputExtension(),
                                                         taken, nameMax, from, fitted);
        if (candidate.path.isEmpty()) {
            *whyNone = WhyNoName(folder.path, asked);
            return QByteArray();
        }
        const QByteArray name = FileNamePart(candidate.path);
        const int error = run.Working().Publish(folder.fd, folder.path, name);
        if (error == 0)
            return candidate.path;
        if (error == EEXIST) {
            from = candidate.number + 1;
            continue;
        }
        // Refused for its characters by a card or a share: the name made fit, numbered anew.
        if (!fitted && RefusedForName(error) && FitForCards(name) != name) {
            fitted = true;
            from = 0;
            continue;
        }
        *whyNone = tr("Can't create \"%1\": %2.").arg(ShownPath(candidate.path), ErrorText(error));
        return QByteArray();
    }
}
