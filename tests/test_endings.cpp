// A program ended from outside in the middle of a batch, as a logout (SIGTERM, SIGHUP), a
// terminal (SIGINT) or the out-of-memory killer (SIGKILL) ends it: no name the user sees
// ever holds half a file, and on a local disk nothing at all is left.
#include "tests/support/EngineSupport.h"
#include "tests/support/MemoryCard.h"
#include "tests/support/SlowMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QProcessEnvironment WithoutLinks(bool links)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libtolvane_no_atomic_rename.so");
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
    if (!links)
        environment.insert("TOLVANE_NO_LINKS", "1");
    return environment;
}

QStringList Hidden(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
}

// Another user: nobody, who cannot reach the test's folders until they are opened to all.
const QStringList kAsNobody{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};

void OpenToAll(const QString &path)
{
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

// Starts `arguments` as nobody in a mount namespace of its own, behind a /proc that shows no
// other user's processes (hidepid=2), as a hardened desktop has it.
void StartBehindHiddenProc(QProcess &process, const QStringList &arguments)
{
    process.start("unshare", QStringList{"-m", "--", "sh", "-c",
                                         "mount -t proc -o hidepid=2 proc /proc && exec \"$@\"", "sh"}
                                 + kAsNobody + arguments);
}

// Why no other user behind a hidden /proc can be had here, or nothing.
QString NoHiddenProc()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    StartBehindHiddenProc(probe, {"true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return "cannot run nobody behind a hidepid=2 /proc in a mount namespace of its own here: "
            + QString::fromLocal8Bit(probe.readAll()).trimmed();
    return {};
}

struct stat StatOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestEndings : public QObject {
    Q_OBJECT

    const QString FChild = QCoreApplication::applicationDirPath() + "/tolvane_batch_child";

private slots:
    void endedMidBatch_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("after"); // milliseconds from the batch's start
        QTest::newRow("SIGTERM as the first files start") << int(SIGTERM) << 50;
        QTest::newRow("SIGHUP mid-batch") << int(SIGHUP) << 500;
        QTest::newRow("SIGKILL as the first files start") << int(SIGKILL) << 50;
        QTest::newRow("SIGKILL mid-batch") << int(SIGKILL) << 800;
    }
    void endedMidBatch()
    {
        QFETCH(int, signal);
        QFETCH(int, after);
        // Each codec writes its file in two steps, and leaves its pid to be looked for.
        const TStandInCodec codec("echo $$ > \"$(dirname \"$0\")/pid.$$\"\n"
                                  "echo begun > \"$out\"\nsleep 0.3\necho whole >> \"$out\"");
        QTemporaryDir dir;
        QStringList arguments{codec.Dir(), dir.filePath("out"), "2"};
        for (int i = 0; i < 8; ++i)
            arguments << Touch(dir.filePath(QString("in/memo %1.amr").arg(i)));
        QDir().mkpath(dir.filePath("out"));

        QProcess child;
        child.start(FChild, arguments);
        QVERIFY(child.waitForReadyRead(10000));
        QVERIFY(child.readLine().startsWith("converting"));
        QTest::qWait(after);
        QVERIFY2(child.state() == QProcess::Running, "the batch ended before it could be ended");
        ::kill(pid_t(child.processId()), signal);
        QVERIFY(child.waitForFinished(10000));
        if (signal == SIGKILL) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 128 + signal);
        }

        // The codecs go with the program, however it ended.
        for (const QString &pidFile : QDir(codec.Dir()).entryList({"pid.*"})) {
            const qint64 pid = pidFile.section('.', 1).toLongLong();
            QTRY_VERIFY2(!ProcessAlive(pid), qPrintable(pidFile));
        }
        const QDir out(dir.filePath("out"));
        for (const QString &name : out.entryList(QDir::Files)) {
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("begun\nwhole\n"));
        }
        // Working files have no names here, so not even a killed program leaves one.
        QCOMPARE(Hidden(out.path()), QStringList());
    }

    // Where a file system has no rename that refuses to replace (a network share), nor hard
    // links nor unnamed files (a card, a phone), outputs are still published whole and never
    // over anything.
    void publishedWithoutAtomicRename_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("hard links") << true;
        QTest::newRow("neither") << false;
    }
    void publishedWithoutAtomicRename()
    {
        QFETCH(bool, links);
        const TStandInCodec codec("echo \"$in\" > \"$out\"");
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        Touch(out + "/x.mp3", "mine");
        QFile::link(dir.filePath("nowhere"), out + "/x(1).mp3");
        QDir().mkpath(out + "/x(2).mp3");
        const QMap<QString, QByteArray> before = FolderSnapshot(out);
        QProcess child;
        child.setProcessEnvironment(WithoutLinks(links));
        child.start(FChild, {codec.Dir(), out, "2", Touch(dir.filePath("a/x.amr")), Touch(dir.filePath("b/x.amr"))});
        QVERIFY(child.waitForFinished(20000));
        QVERIFY2(child.readAll().contains("message: Success conversion"), "the batch did not succeed");
        QMap<QString, QByteArray> after = FolderSnapshot(out);
        after.remove("x(3).mp3");
        after.remove("x(4).mp3");
        QCOMPARE(after, before); // nothing else made, nothing replaced
        QFile first(out + "/x(3).mp3");
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), dir.filePath("a/x.amr").toUtf8() + "\n");
    }

    // Killed between the two steps of that last way (the name taken by an empty file, the
    // whole file not yet moved onto it): the next batch into the folder finishes the move,
    // and nothing empty or hidden is left. A killed codec's half file is removed too, and a
    // file of the user's named like a working file stays.
    void killedWhilePublishing()
    {
        const TStandInCodec codec("case \"$in\" in *long*) echo half > \"$out\"; exec sleep 60 ;; esac\n"
                                  "echo whole > \"$out\"");
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        Touch(out + "/.tolvane-mine.part", "the user's");
        const QString input = Touch(dir.filePath("in/memo.amr"));
        const struct timespec recorded[2] = {{1400000060, 0}, {1400000000, 123456789}};
        ::utimensat(AT_FDCWD, QFile::encodeName(input).constData(), recorded, 0);
        QProcess child;
        QProcessEnvironment environment = WithoutLinks(false);
        environment.insert("TOLVANE_STALL_PUBLISH", "1");
        child.setProcessEnvironment(environment);
        child.start(FChild, {codec.Dir(), out, "2", input, Touch(dir.filePath("in/long.amr"))});
        QTRY_VERIFY(QFileInfo::exists(out + "/memo.mp3")); // the empty file that takes the name
        QTRY_COMPARE(Hidden(out).size(), 3); // memo's whole file, long's half one, the user's
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QTRY_COMPARE(ChildProcessCount(), 0);
        QCOMPARE(QFileInfo(out + "/memo.mp3").size(), 0);

        TBatchRecorder next(JobOf(TDirection::AmrToMp3, {}, out, codec.Dir()), {1, 50});
        next.Start();
        QVERIFY(next.WaitForEnd());
        QCOMPARE(Hidden(out), QStringList{".tolvane-mine.part"});
        QFile memo(out + "/memo.mp3");
        QVERIFY(memo.open(QIODevice::ReadOnly));
        QCOMPARE(memo.readAll(), QByteArray("whole\n"));
        // Dated as its memo, though its own run never got that far.
        QCOMPARE(StatOf(memo.fileName()).st_mtim.tv_sec, recorded[1].tv_sec);
        QCOMPARE(StatOf(memo.fileName()).st_mtim.tv_nsec, recorded[1].tv_nsec);
    }

    // A batch onto a memory card killed mid-file, then another into it: no half file under a
    // name, and nothing hidden left.
    void killedOnAMemoryCard()
    {
        TMemoryCard card;
        if (!card.SkipReason().isEmpty())
            QSKIP(qPrintable(card.SkipReason()));
        const TStandInCodec codec("echo begun > \"$out\"\nsleep 0.3\necho whole >> \"$out\"");
        QTemporaryDir dir;
        QStringList arguments{codec.Dir(), card.Path(), "2"};
        for (int i = 0; i < 6; ++i)
            arguments << Touch(dir.filePath(QString("in/memo %1.amr").arg(i)));
        QProcess child;
        child.start(FChild, arguments);
        QVERIFY(child.waitForReadyRead(10000));
        QTest::qWait(700);
        QVERIFY2(child.state() == QProcess::Running, "the batch ended before it could be ended");
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QTRY_COMPARE(ChildProcessCount(), 0);

        TBatchRecorder next(JobOf(TDirection::AmrToMp3, {}, card.Path(), codec.Dir()), {1, 50});
        next.Start();
        QVERIFY(next.WaitForEnd());
        QTRY_COMPARE(Hidden(card.Path()), QStringList());
        for (const QString &name : QDir(card.Path()).entryList(QDir::Files)) {
            QFile file(card.Path() + '/' + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("begun\nwhole\n"));
        }
    }

    // A working file another running Tolvane writes is left alone by a batch into the same
    // folder, also when that program's pids are counted in a namespace of their own (a
    // container), where this one cannot ask after it.
    void anotherProgramsWorkingFileStays()
    {
        if (QProcess::execute("unshare", {"-p", "-f", "--mount-proc", "true"}) != 0)
            QSKIP("cannot make a pid namespace here (it needs root)");
        const TStandInCodec codec("echo begun > \"$out\"\nsleep 2\necho whole >> \"$out\"");
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        QProcess child;
        child.setProcessEnvironment(WithoutLinks(false));
        child.start("unshare", {"-p", "-f", "--mount-proc", FChild, codec.Dir(), out, "1",
                                Touch(dir.filePath("in/memo.amr"))});
        QTRY_COMPARE(Hidden(out).size(), 1);
        TBatchRecorder next(JobOf(TDirection::AmrToMp3, {}, out, codec.Dir()), {1, 50});
        next.Start();
        QVERIFY(next.WaitForEnd());
        QCOMPARE(Hidden(out).size(), 1);
        QVERIFY(child.waitForFinished(20000));
        QVERIFY2(child.readAll().contains("message: Success conversion"), "the other program's batch failed");
        QFile memo(out + "/memo.mp3");
        QVERIFY(memo.open(QIODevice::ReadOnly));
        QCOMPARE(memo.readAll(), QByteArray("begun\nwhole\n"));
    }

    // Two users convert into one folder of a memory card at once, the second behind a /proc
    // that hides the first's processes, on a card that shows every file as the second's: the
    // first's batch, which the second cannot see, keeps its working file and ends whole.
    void anotherUsersBatchOnACard()
    {
        if (const QString why = NoHiddenProc(); !why.isEmpty())
            QSKIP(qPrintable(why));
        TMemoryCard card(32, "uid=65534,gid=65534");
        if (!card.SkipReason().isEmpty())
            QSKIP(qPrintable(card.SkipReason()));
        OpenToAll(QFileInfo(card.Path()).path());
        // The first user's codec waits until the second user's batch is over.
        const TStandInCodec codec("echo begun > \"$out\"\n"
                                  "case \"$in\" in *first*) for i in $(seq 400); do\n"
                                  "  [ -e \"$(dirname \"$0\")/go\" ] && break; sleep 0.05; done ;; esac\n"
                                  "echo whole >> \"$out\"");
        OpenToAll(codec.Dir());
        OpenToAll(codec.Dir() + "amrcodec.dll");
        QTemporaryDir dir;
        OpenToAll(dir.path());
        // A runtime folder of nobody's own, which goes with the test's.
        const QByteArray runtime = QFile::encodeName(dir.filePath("runtime"));
        QVERIFY(::mkdir(runtime.constData(), 0700) == 0 && ::chown(runtime.constData(), 65534, 65534) == 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QFile::decodeName(runtime));
        QProcess first, second;
        second.setProcessEnvironment(environment);
        first.start(FChild, {codec.Dir(), card.Path(), "1", Touch(dir.filePath("first.amr"))});
        QTRY_COMPARE(Hidden(card.Path()).size(), 1);
        StartBehindHiddenProc(second, {FChild, codec.Dir(), card.Path(), "1", Touch(dir.filePath("second.amr"))});
        QVERIFY(second.waitForFinished(20000));
        const QByteArray said = second.readAll();
        QVERIFY2(said.contains("message: Success conversion"), said.constData());
        QCOMPARE(Hidden(card.Path()).size(), 1);
        Touch(codec.Dir() + "go");
        QVERIFY(first.waitForFinished(20000));
        QVERIFY2(first.readAll().contains("message: Success conversion"), "the first user's batch failed");
        QCOMPARE(Contents(card.Path() + "/first.mp3"), QByteArray("begun\nwhole\n"));
        QCOMPARE(Contents(card.Path() + "/second.mp3"), QByteArray("begun\nwhole\n"));
        QCOMPARE(Hidden(card.Path()), QStringList());
    }

    // In folders every user may write, another user's files named as working files of this
    // user's that were being published are left alone by this user's next batch there: one
    // planted over the user's own empty file, and an empty file of another's standing where a
    // killed run of the user's was to publish.
    void othersFilesInASharedFolderStay()
    {
        if (const QString why = NoHiddenProc(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const TStandInCodec codec("echo whole > \"$out\"");
        QTemporaryDir dir;
        OpenToAll(dir.path());
        const QString killed = dir.filePath("killed");
        const QString shared = dir.filePath("shared");
        for (const QString &folder : {killed, shared}) {
            QDir().mkpath(folder);
            ::chmod(QFile::encodeName(folder).constData(), 01777);
        }
        // A real name of this user's, in the middle of publishing "victim.mp3".
        QProcess child;
        QProcessEnvironment environment = WithoutLinks(false);
        environment.insert("TOLVANE_STALL_PUBLISH", "1");
        child.setProcessEnvironment(environment);
        child.start(FChild, {codec.Dir(), killed, "1", Touch(dir.filePath("in/victim.amr"))});
        QTRY_VERIFY(QFileInfo::exists(killed + "/victim.mp3"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QTRY_COMPARE(ChildProcessCount(), 0);
        const QStringList publishing = Hidden(killed);
        QCOMPARE(publishing.size(), 1);

        // The other user plants that name beside the user's own empty victim.mp3, and puts an
        // empty file of theirs where the killed run's stood.
        Touch(shared + "/victim.mp3", "");
        QFile::remove(killed + "/victim.mp3");
        QCOMPARE(QProcess::execute(kAsNobody.constFirst(),
                                   kAsNobody.mid(1) + QStringList{"sh", "-c", "printf planted > \"$1\"; : > \"$2\"",
                                                                  "sh", shared + '/' + publishing.constFirst(),
                                                                  killed + "/victim.mp3"}),
                 0);
        for (const QString &folder : {shared, killed}) {
            TBatchRecorder next(JobOf(TDirection::AmrToMp3, {Touch(dir.filePath("in/other.amr"))}, folder, codec.Dir()),
                                {1, 50});
            next.Start();
            QVERIFY(next.WaitForEnd());
            QCOMPARE(next.events.filter("converted").size(), 1);
        }
        QCOMPARE(StatOf(shared + "/victim.mp3").st_uid, 0u);
        QCOMPARE(Contents(shared + "/victim.mp3"), QByteArray());
        QCOMPARE(StatOf(shared + '/' + publishing.constFirst()).st_uid, 65534u);
        QCOMPARE(Contents(shared + '/' + publishing.constFirst()), QByteArray("planted"));
        QCOMPARE(StatOf(killed + "/victim.mp3").st_uid, 65534u);
        QCOMPARE(Contents(killed + "/victim.mp3"), QByteArray());
    }

    // Closing the program while a walk waits for a mount that never answers ends it at once.
    void endedWhileAWalkHangs()
    {
        QTemporaryDir source;
        Touch(source.filePath("Phone/a.amr"));
        Touch(source.filePath("Phone/dead/b.amr"));
        TSlowMount mount(source.path(), TSlowMount::Hanging("dead"));
        if (!mount.SkipReason().isEmpty())
            QSKIP(qPrintable(mount.SkipReason()));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/tolvane", {mount.Path() + "/Phone"});
        QVERIFY(program.waitForStarted());
        QTest::qWait(800); // shown, and the walk stuck in the folder that does not answer
        QVERIFY(program.state() == QProcess::Running);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(5000));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
    }
};

QTEST_GUILESS_MAIN(TestEndings)
#include "test_endings.moc"
