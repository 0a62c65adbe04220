// The timer-driven monitor: each tick shows the current row's progress or, once its codec
// has gone quiet and ended, judges its file, publishes it and moves the batch on.
#include "convert/Batch.h"
#include "convert/CodecContract.h"
#include "convert/ProgressText.h"
#include "lists/Paths.h"

#include <QScopedValueRollback>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Why the memo at `path` is no longer the one `run`'s codec read, or nothing. What the codec
// made of a memo replaced or rewritten meanwhile is neither recording.
QString WhyInputChanged(const TCodecRun &run, const QByteArray &path)
{
    if (run.InputStillAt(path))
        return QString();
    struct stat now;
    if (StatPath(path, &now) == 0 ? !S_ISREG(now.st_mode) : errno == ENOENT || errno == ENOTDIR)
        return TBatch::tr("\"%1\" is no longer there, or is not a file.").arg(ShownPath(path));
    return TBatch::tr("The file changed while it was converted.");
}

} // namespace

void TBatch::TimerTimer()
{
    if (FTicking)
        return;
    const QScopedValueRollback guard(FTicking, true);
    TCodecRun *run = FStage == TStage::Running ? CurrentRun() : nullptr;
    if (!run)
        return;
    const QString text = ReadPipeText(*run);
    if (text.isEmpty()) {
        if (run->Ended())
            FinishFile(*run);
        return;
    }
    if (const std::optional<QString> size = ProgressSize(text))
        emit Progress(FCurrentRow, *size);
    // An ended codec that still had words waiting: the tick that judges its file is due now.
    if (run->Ended())
        BringTickForward();
}

void TBatch::BringTickForward()
{
    if (Timer.isActive())
        FPromptTick.start();
}

qint64 TBatch::FileSizeOf(TCodecRun &run) const
{
    return run.Working().Size();
}

// Judges the current row's file. A whole one of the memo as it still is is dated as its memo
// and published; anything else is removed and the row fails.
void TBatch::FinishFile(TCodecRun &run)
{
    Timer.stop();
    FPromptTick.stop();
    const int row = FCurrentRow;
    const QString codecFailure = WhyFileFailed(run);
    QString failure = WhyInputChanged(run, FInputPath);
    if (failure.isEmpty())
        failure = codecFailure;
    if (failure.isEmpty()) {
        run.Working().DateAs(run.Input());
        FOutputPath = PublishOutput(run, &failure);
    }
    if (failure.isEmpty()) {
        FLastConverted = row == FJob.rows.size() - 1;
        ++FConverted;
        FRuns.erase(row);
        emit RowConverted(row, FOutputPath);
        StartRowsFrom(row + 1);
        return;
    }
    QString details = failure;
    const QByteArray working = run.Working().Path();
    if (const int error = run.Working().Remove()) {
        details += u'\n'
            + tr("The damaged file \"%1\" is left on disk: it could not be removed (%2).")
                  .arg(ShownPath(working), ErrorText(error));
    }
    // The codec's last words explain only what it did wrong itself.
    if (!codecFailure.isEmpty())
        details += u'\n' + run.LastWords();
    FRuns.erase(row);
    FailRow(row, failure, details);
}

// Why the codec's file is no result, or nothing when it is whole. A codec that was killed,
// that failed (one that found no sound does, as it is asked to), or that could not write
// everything (ffmpeg exits with 0 on a full disk, and says so) leaves a truncated file
// whatever its size.
QString TBatch::WhyFileFailed(TCodecRun &run) const
{
    const QProcess &process = run.Process();
    const QString said = QString::fromLocal8Bit(run.Tail());
    if (process.exitStatus() == QProcess::CrashExit)
        return tr("The codec was stopped by signal %1.").arg(process.exitCode());
    if (process.exitCode() != 0 && ReportsNoSound(said))
        return tr("The codec found no sound in the file.");
    if (process.exitCode() != 0)
        return tr("The codec ended with exit code %1.").arg(process.exitCode());
    if (ReportsWriteFailure(said))
        return tr("The codec could not write the whole file.");
    if (!run.Working().Present())
        return tr("The codec made no file.");
    if (FileSizeOf(run) == 0)
        return tr("The codec made an empty file.");
    return QString();
}
