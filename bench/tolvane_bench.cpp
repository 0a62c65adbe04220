// Measures Tolvane: start-up, and a batch of voice memos through the real window and the
// real codec compared with running the codec directly. Run it with `make bench`.
//   tolvane_bench [--runs N] [--startup-only] [--one-memo-only] [--batch-only] [--adding-only]
//                 [--command-line-only]
#include "app/ConverterForm.h"
#include "app/ListView.h"
#include "bench/XStartup.h"
#include "convert/CodecContract.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/SlowMount.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <list>
#include <sys/resource.h>

namespace {

// Number of memos in the batch measure; it also sets the spread of their lengths, since memo i
// lasts 5 + i × 55 / (kMemos − 1) seconds, so with 20 the first is 5 s and the last is 60 s.
constexpr int kMemos = 20;

// One row of the printed table: a label, the unit shown after each figure, and one value per
// counted run.
struct TSeries {
    QString name;
    QString unit;
    QList<double> values;

    // Works on a sorted copy so the values keep their run order; an odd count takes the middle
    // value, an even count the mean of the two middle ones, e.g. {3, 1, 4, 2} sorts to 1 2 3 4 and
    // gives (2 + 3) / 2 = 2.5.
    double Median() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype n = sorted.size();
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }
};

// User plus system processor time of this process so far, in seconds; callers take the difference
// of two readings around the work they measure.
double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage); // this process only: the codec's time is excluded
    // Whole seconds and microseconds are summed apart, e.g. 1 s + 0 s plus (500000 + 250000) / 1e6
    // gives 1.75 s.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct TBatchFigures {
    double seconds = 0;
    double cpuSeconds = 0;
    double longestStallMs = 0;
};

// Times one batch through a fresh window, from the convert button to the first message, after
// every memo is already listed; `codecs` caps how many codecs the batch may run at once.
TBatchFigures RunWindowBatch(const QStringList &memos, const QString &folder, int codecs)
{
    TScriptedSeam seam;
    TConverterForm form(seam);
    form.FBatchOptions.codecs = codecs;
    for (const QString &memo : memos)
        form.AddAMRFile(memo, false);
    // Adding is awaited before any clock starts, so the listing time stays out of the batch
    // figures.
    WaitForAdds(form);

    // The event loop's longest absence, seen by a fine-grained timer.
    QElapsedTimer sinceTick;
    double longestGapMs = 0;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(5);
    // Each tick stores the gap since the previous one, so a loop kept from its timers for 40 ms
    // shows a 40 ms gap.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });

    // The batch runs in a plain event loop, as in the program, which ends at the last message.
    QEventLoop loop;
    // Quitting is queued rather than done inside the message callback, so the message's own
    // handling finishes before exec returns.
    seam.onMessage = [&](const TMessage &) { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
    seam.folderAnswers = {folder};
    QElapsedTimer clock;
    // The processor reading is cumulative, so it is taken just before the click and subtracted
    // after.
    const double cpuBefore = CpuSeconds();
    clock.start();
    sinceTick.start();
    watch.start();
    form.AMRMP3ButtonClick();
    loop.exec();
    // Anything but an idle window and exactly the success text aborts the whole bench, so a failed
    // batch is never reported as a time.
    if (form.IsBusy() || seam.Texts() != QStringList{"Success conversion, Output files save in the output folder."})
        qFatal("the batch did not end in success");
    TBatchFigures figures;
    figures.seconds = clock.nsecsElapsed() / 1e9;
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    // A tick on time is itself a 5 ms gap, so the interval is taken off: a 37 ms gap counts as a
    // 32 ms stall; the clamp keeps a run with no late tick at zero.
    figures.longestStallMs = std::max(0.0, longestGapMs - watch.interval());
    return figures;
}

// The codec run directly on every memo, `cores` at a time, each started as soon as a core
// is free: the limit for the window's batch.
double RunDirect(const QStringList &memos, const QString &folder, int cores)
{
    QElapsedTimer clock;
    clock.start();
    // A list keeps each QProcess at a fixed address while others are removed, which the lambdas
    // below rely on when they hold a reference to their process.
    std::list<QProcess> running;
    qsizetype next = 0;
    QEventLoop loop;
    const std::function<void()> startMore = [&] {
        // Starts codecs until `cores` are running or the memos run out; outputs are named by memo
        // index (0.mp3, 1.mp3, ...). With 4 cores and 20 memos the first call starts 4 and each
        // finish starts one more.
        while (next < memos.size() && int(running.size()) < cores) {
            const QString &memo = memos.at(next);
            const QString output = folder + QString("/%1.mp3").arg(next++);
            QProcess &codec = running.emplace_back();
            codec.setProcessChannelMode(QProcess::MergedChannels);
            // Merged output is read and dropped as it comes, so it does not pile up in the pipe.
            QObject::connect(&codec, &QProcess::readyRead, [&codec] { codec.readAll(); });
            // Queued, because the handler destroys the very QProcess that emits `finished`; run
            // later from the loop, the removal happens after the signal has returned.
            QObject::connect(&codec, &QProcess::finished, &loop, [&, process = &codec] {
                running.remove_if([&](const QProcess &p) { return &p == process; });
                startMore();
                // startMore has already run, so an empty list here means no memo is left to start.
                if (running.empty())
                    loop.quit();
            }, Qt::QueuedConnection);
            codec.start(RealCodecDir() + kCodecProgram,
                        CodecArguments(TDirection::AmrToMp3, memo, output));
        }
    };
    startMore();
    loop.exec();
    // Wall-clock time, which includes starting each codec process.
    return clock.nsecsElapsed() / 1e9;
}

// Drops `files` on the AMR list as a file manager would and answers the seconds until they
// are all listed.
double DropOnList(const QList<QUrl> &files)
{
    // A shown window is needed so the list's viewport exists and can take the drop events.
    TScriptedSeam seam;
    TConverterForm form(seam);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window did not show");
    QMimeData data;
    data.setUrls(files);
    QWidget *target = form.AMRListView->viewport();
    // Enter is sent before the drop, as in a real drag, at a point inside the viewport.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the drop's files are handed on once it is over
    while (form.Adding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(); // laid out and painted
    const double seconds = clock.nsecsElapsed() / 1e9;
    // An empty list after the wait means the drop was refused, so the time would be meaningless.
    if (RowCount(form.AMRListView) == 0)
        qFatal("the drop added nothing");
    return seconds;
}

// A phone's recordings on a mount that answers every look in 20 ms: 200 memos in 10 day
// folders dropped as their folder, the seconds until all are listed and the longest the
// window's event loop went unanswered meanwhile.
QList<TSeries> MeasureSlowMount(int runs)
{
    // 10 day folders of 20 memos each make the 200 files the run checks for; days are padded to
    // two digits, e.g. 2019-03-01.
    QTemporaryDir source;
    for (int day = 1; day <= 10; ++day) {
        for (int memo = 1; memo <= 20; ++memo)
            Touch(source.filePath(QString("Recordings/2019-03-%1/Voice %2.amr").arg(day, 2, 10, QChar('0')).arg(memo)));
    }
    TSlowMount mount(source.path(), TSlowMount::Delayed(20));
    // When the slow mount can't be set up the rows are left out and a reason printed, instead of
    // aborting the bench.
    if (!mount.SkipReason().isEmpty()) {
        std::printf("slow mount skipped: %s\n", qPrintable(mount.SkipReason()));
        return {};
    }
    TSeries listed{"200 memos in 10 folders on a 20 ms mount, all listed", "s", {}};
    TSeries answers{"longest the window went unanswered meanwhile", "ms", {}};
    for (int run = 0; run < runs; ++run) {
        TScriptedSeam seam;
        TConverterForm form(seam);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window did not show");
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        QTimer watch;
        // restart returns whole milliseconds since the previous tick, so unlike the batch stall
        // the 5 ms interval is left in this figure.
        QObject::connect(&watch, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        watch.start(5);
        // The folder is handed over by its encoded local name, as a file manager's drop would give
        // it.
        form.DropFiles(TDirection::AmrToMp3, {QFile::encodeName(mount.Path() + "/Recordings")});
        QCoreApplication::processEvents();
        while (form.Adding())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        listed.values << clock.nsecsElapsed() / 1e9;
        answers.values << double(longest);
        // Every run must list exactly 200 memos, so a partial walk can't pass as a fast one.
        if (RowCount(form.AMRListView) != 200)
            qFatal("the slow walk did not list every memo");
    }
    return {listed, answers};
}

// Adding: 1,000 and 8,000 memos dropped as files, and as the folder that holds them.
QList<TSeries> MeasureAdding(int runs)
{
    QTemporaryDir work;
    QList<TSeries> table;
    // The same files are timed twice per run: dropped one by one as URLs, then as the single
    // folder holding them.
    for (const int count : {1000, 8000}) {
        const QString folder = work.filePath(QString::number(count));
        QList<QUrl> files;
        for (int i = 1; i <= count; ++i)
            files << QUrl::fromLocalFile(Touch(folder + QString("/Voice %1.amr").arg(i, 4, 10, QChar('0'))));
        TSeries dropped{QString("drop %1 files on a list").arg(count), "s", {}};
        TSeries whole{QString("drop the folder of %1 files").arg(count), "s", {}};
        for (int run = 0; run < runs; ++run) {
            dropped.values << DropOnList(files);
            whole.values << DropOnList({QUrl::fromLocalFile(folder)});
        }
        table << dropped << whole;
    }
    // The slow-mount rows follow the local ones, or nothing when that measure was skipped.
    return table + MeasureSlowMount(runs);
}

// What a batch costs beyond its codec: one 1-second memo through the window, from the
// folder chooser's answer to the success message, against the codec run directly on it.
QList<TSeries> MeasureOneMemo(int runs)
{
    QTemporaryDir work;
    const QString memo = work.filePath("memo.amr");
    MakeAudio(memo, 1);
    TSeries direct{"1-second memo, codec run directly", "ms", {}};
    TSeries window{"the same memo through the window, chooser to message", "ms", {}};
    TSeries cost{"the batch's own cost beyond its codec", "ms", {}};
    // At least 10 iterations and twice the asked runs, the first discarded: --runs 5 gives 10
    // iterations and 9 counted values.
    for (int run = 0; run < std::max(runs, 5) * 2; ++run) {
        // Each iteration writes to its own folder, so no output from an earlier run is already
        // there.
        const QString out = work.filePath(QString("out%1").arg(run));
        QDir().mkpath(out);
        const double codec = RunDirect({memo}, out, 1) * 1000;
        TScriptedSeam seam;
        TConverterForm form(seam);
        form.AddAMRFile(memo, false);
        WaitForAdds(form);
        QEventLoop loop;
        QElapsedTimer clock;
        double shown = 0;
        seam.onMessage = [&](const TMessage &) {
            // Time is taken when the message arrives, not when the loop ends.
            shown = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        };
        seam.folderAnswers = {out};
        clock.start();
        form.AMRMP3ButtonClick();
        loop.exec();
        if (seam.Texts() != QStringList{kSuccessText})
            qFatal("the one-memo batch did not succeed");
        if (run == 0)
            continue; // warm the caches first
        direct.values << codec;
        window.values << shown;
        // The window's time less the direct codec time of the same iteration.
        cost.values << shown - codec;
    }
    return {direct, window, cost};
}

// A batch of 20 memos through the window against the codec run directly, one at a time and
// on every core, in the same run.
QList<TSeries> MeasureBatch(int runs)
{
    // Guards against a count below one, which would start no direct codec.
    const int cores = std::max(1, QThread::idealThreadCount());
    QTemporaryDir work;
    QStringList memos;
    std::printf("making %d memos of 5 to 60 s ...\n", kMemos);
    for (int i = 0; i < kMemos; ++i) {
        memos << work.filePath(QString("memo%1.amr").arg(i, 2, 10, QChar('0')));
        MakeAudio(memos.last(), 5 + i * 55.0 / (kMemos - 1));
    }

    TSeries direct{"20 memos, codec run directly one at a time", "s", {}};
    TSeries directAll{QString("20 memos, codec run directly on %1 cores").arg(cores), "s", {}};
    TSeries windowAll{"20 memos through the window", "s", {}};
    TSeries ratio{"ratio window / direct on every core", "x", {}};
    TSeries sameNamed{"20 memos all named Recording.amr through the window", "s", {}};
    TSeries sameRatio{"ratio same-named / direct on every core", "x", {}};
    TSeries cpu{"window's own processor time in the batch", "s", {}};
    TSeries stall{"longest event-loop stall in the batch", "ms", {}};
    TSeries windowOne{"20 memos through the window, one codec at a time", "s", {}};
    TSeries ratioOne{"ratio window one at a time / direct one at a time", "x", {}};
    // A recorder that files each day's memo as Recording.amr in a folder of its date.
    QStringList recordings;
    for (int i = 0; i < kMemos; ++i) {
        // Copies of the same memos under one name in dated folders, so only the names differ from
        // the plain batch.
        recordings << work.filePath(QString("days/2026-01-%1/Recording.amr").arg(i + 1, 2, 10, QChar('0')));
        QDir().mkpath(QFileInfo(recordings.last()).path());
        QFile::copy(memos.at(i), recordings.last());
    }
    for (int run = 0; run < runs; ++run) {
        const QString out = work.filePath(QString("out%1").arg(run));
        // Every side of the comparison gets its own output folder per run, so outputs never meet.
        for (const char *folder : {"/direct", "/direct-all", "/window", "/window-one", "/same"})
            QDir().mkpath(out + folder);
        // Each direct run on both sides of the window's, so that drift in the machine's speed
        // falls on both alike.
        const double directFirst = RunDirect(memos, out + "/direct", 1);
        const double allFirst = RunDirect(memos, out + "/direct-all", cores);
        const TBatchFigures figures = RunWindowBatch(memos, out + "/window", cores);
        const double same = RunWindowBatch(recordings, out + "/same", cores).seconds;
        const double one = RunWindowBatch(memos, out + "/window-one", 1).seconds;
        // The every-core and one-at-a-time direct times are each the mean of a run before and one
        // after the window batches.
        const double allSeconds = (allFirst + RunDirect(memos, out + "/direct-all", cores)) / 2;
        const double directSeconds = (directFirst + RunDirect(memos, out + "/direct", 1)) / 2;
        direct.values << directSeconds;
        directAll.values << allSeconds;
        windowAll.values << figures.seconds;
        // 1.0 means the window's batch took no longer than the codec alone on every core.
        ratio.values << figures.seconds / allSeconds;
        sameNamed.values << same;
        sameRatio.values << same / allSeconds;
        cpu.values << figures.cpuSeconds;
        stall.values << figures.longestStallMs;
        windowOne.values << one;
        ratioOne.values << one / directSeconds;
        std::printf("run %d of %d done\n", run + 1, runs);
        std::fflush(stdout);
    }

    return {direct, directAll, windowAll, ratio, sameNamed, sameRatio, cpu, stall, windowOne, ratioOne};
}

// The command line on a folder of 1,000 one-second memos, against the codec run directly on
// them with the same command line on every core, in the same run.
QList<TSeries> MeasureCommandLine(int runs)
{
    constexpr int kMany = 1000;
    const int cores = std::max(1, QThread::idealThreadCount());
    QTemporaryDir work;
    const QString folder = work.filePath("memos");
    QDir().mkpath(folder);
    std::printf("making %d one-second memos ...\n", kMany);
    // One memo is encoded and copied 999 times, sparing 999 encodings.
    MakeAudio(folder + "/memo 0.amr", 1);
    QStringList memos{folder + "/memo 0.amr"};
    for (int i = 1; i < kMany; ++i) {
        memos << folder + QString("/memo %1.amr").arg(i);
        QFile::copy(memos.constFirst(), memos.last());
    }
    TSeries direct{QString("1000 memos, codec run directly on %1 cores").arg(cores), "s", {}};
    TSeries line{"1000 memos, tolvane --to mp3 -o OUT FOLDER", "s", {}};
    TSeries ratio{"ratio command line / direct on every core", "x", {}};
    for (int run = 0; run < runs; ++run) {
        const QString out = work.filePath(QString("out%1").arg(run));
        for (const char *sub : {"/direct", "/cli"})
            QDir().mkpath(out + sub);
        const double first = RunDirect(memos, out + "/direct", cores);
        QProcess program;
        // The program's errors reach this terminal; its ordinary output is captured but never
        // read.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        program.start(RealCodecDir() + "tolvane", {"--quiet", "--to", "mp3", "--output", out + "/cli", folder});
        // No timeout; a nonzero exit aborts, since per the help text exit status 0 means every
        // file was converted.
        if (!program.waitForFinished(-1) || program.exitCode() != 0)
            qFatal("the command line did not convert every memo");
        const double seconds = clock.nsecsElapsed() / 1e9;
        // The first direct run's outputs are deleted so the second starts from an empty folder, as
        // the first did.
        for (const QString &name : QDir(out + "/direct").entryList(QDir::Files))
            QFile::remove(out + "/direct/" + name);
        const double directSeconds = (first + RunDirect(memos, out + "/direct", cores)) / 2;
        direct.values << directSeconds;
        line.values << seconds;
        ratio.values << seconds / directSeconds;
        // Each run's outputs are removed at its end, so 1,000 outputs per side do not pile up
        // across runs.
        QDir(out).removeRecursively();
        std::printf("run %d of %d done\n", run + 1, runs);
        std::fflush(stdout);
    }
    return {direct, line, ratio};
}

void Print(const QList<TSeries> &table)
{
    // Column widths match the separator line: 50 + 2, 10 + 2, 21 + 2 dashes.
    std::printf("\n| %-50s | %10s | %21s |\n", "measure", "median", "spread (min - max)");
    std::printf("|%s|%s|%s|\n", QByteArray(52, '-').constData(), QByteArray(12, '-').constData(),
                QByteArray(23, '-').constData());
    for (const TSeries &row : table) {
        const auto [low, high] = std::minmax_element(row.values.begin(), row.values.end());
        std::printf("| %-50s | %7.3f %-2s | %8.3f - %8.3f %-2s |\n", qPrintable(row.name),
                    row.Median(), qPrintable(row.unit), *low, *high, qPrintable(row.unit));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication exists, so windows made in this process need no display; start-up is
    // measured separately under Xvfb.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype runsAt = arguments.indexOf("--runs");
    // Default 5 runs; a missing or non-numeric value reads as 0 and becomes 1, e.g. `--runs` given
    // last gives one run.
    const int runs = runsAt < 0 ? 5 : std::max(1, arguments.value(runsAt + 1).toInt());
    const bool startupOnly = arguments.contains("--startup-only");
    // Checked in this order, so the first of these options present wins and the others are
    // ignored.
    if (arguments.contains("--batch-only")) {
        Print(MeasureBatch(runs));
        return 0;
    }
    if (arguments.contains("--one-memo-only")) {
        Print(MeasureOneMemo(runs));
        return 0;
    }
    if (arguments.contains("--adding-only")) {
        Print(MeasureAdding(runs));
        return 0;
    }
    if (arguments.contains("--command-line-only")) {
        Print(MeasureCommandLine(runs));
        return 0;
    }
    const int startupRuns = 12;

    // Start-up from outside, alternating with the floor: the same widgets and nothing else.
    TSeries startup{"start-up: exec to window mapped (X server)", "ms", {}};
    TSeries floorStartup{"floor: the same widgets alone", "ms", {}};
    TSeries startupRatio{"ratio start-up / floor", "x", {}};
    TSeries memory{"resident memory, window shown", "MiB", {}};
    TSeries floorMemory{"floor: resident memory", "MiB", {}};
    TSeries memoryAbove{"resident memory above the floor", "MiB", {}};
    {
        TXStartup x;
        if (!x.Ready())
            qFatal("could not start Xvfb for the start-up measurement");
        const QString dir = QCoreApplication::applicationDirPath() + u'/';
        // 14 rounds, the first two discarded, give the 12 counted; program and floor alternate
        // within each round so machine drift falls on both.
        for (int i = 0; i < startupRuns + 2; ++i) {
            const auto program = x.Measure(dir + "tolvane");
            const auto floor = x.Measure(dir + "tolvane_floor");
            if (!program || !floor)
                qFatal("a window did not appear");
            if (i < 2)
                continue; // warm the file cache first
            startup.values << program->milliseconds;
            floorStartup.values << floor->milliseconds;
            // The ratio is taken per round, pairing each start-up with the floor measured right
            // after it.
            startupRatio.values << program->milliseconds / floor->milliseconds;
            memory.values << program->residentMiB;
            floorMemory.values << floor->residentMiB;
            memoryAbove.values << program->residentMiB - floor->residentMiB;
        }
        std::printf("start-up measured %d times each\n", startupRuns);
        std::fflush(stdout);
    }
    if (startupOnly) {
        Print({startup, floorStartup, startupRatio, memory, floorMemory, memoryAbove});
        return 0;
    }

    QList<TSeries> table{startup, floorStartup, startupRatio, memory, floorMemory, memoryAbove};
    // Order of the rows: start-up, one memo, batch, adding, command line.
    table << MeasureOneMemo(runs) << MeasureBatch(runs) << MeasureAdding(runs)
          << MeasureCommandLine(runs);
    Print(table);
    std::printf("\n%d runs; the batch uses the real 1000 ms timer.\n", runs);
    return 0;
}
