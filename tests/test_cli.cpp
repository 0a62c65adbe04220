// The program from a terminal, a script or cron, where there is no desktop: the real
// `tolvane` run with no display at all, converting with the real codec.
#include "cli/CommandLine.h"
#include "tests/support/EngineSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Result of one run. status stays -1 when the run timed out or did not end by a normal exit, so it
// can never equal the 0, 1, 2, 130 or 141 that the tests expect.
struct TRun {
    int status = -1;
    QByteArray out, err;
};

// What a server's shell has: no display of any kind.
QProcessEnvironment NoDesktop(const QString &language = QString())
{
    // Starts from the test's own environment and removes the three variables Qt reads to choose a
    // display platform. LANGUAGE is set only when one is given, as withoutADesktop does with "de".
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!language.isEmpty())
        environment.insert("LANGUAGE", language);
    return environment;
}

// The default argument is evaluated at each call, after QTEST_GUILESS_MAIN has made the
// QCoreApplication that applicationDirPath needs. wideTreeUnderASmallLimit chops the seven
// characters of "tolvane" off this path to reach programs beside it.
QString Program(const QString &dir = QCoreApplication::applicationDirPath())
{
    return dir + "/tolvane";
}

// Blocks for up to 60 s. On a timeout the run is returned with status -1 and no output read. A
// crash also gives -1 rather than a signal number.
TRun Tolvane(const QStringList &arguments, const QString &program = Program(),
             const QProcessEnvironment &environment = NoDesktop())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    TRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// Every name below `dir` that a batch could have left: hidden working files.
QStringList WorkingFiles(const QString &dir)
{
    QStringList found;
    // QDir::Hidden is needed because working-file names start with a dot. Subdirectories are
    // searched so that working files left in mirrored tree folders are found too.
    QDirIterator it(dir, {".tolvane-*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Processes that hold `path` open, by their pids.
QStringList Holding(const QString &path)
{
    QStringList holders;
    // Each /proc/<pid>/fd entry is a symbolic link to an open file, so QDir::System is needed to
    // list them. Folders that are not processes, or processes the test may not read, yield empty
    // lists. The match is exact, so `path` must be given in the form the kernel reports.
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir fds("/proc/" + pid + "/fd");
        for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == path)
                holders << pid;
        }
    }
    return holders;
}

// The program under a pseudo-terminal: `interrupt` sends Ctrl+C once the output holds it.
TRun OnTerminal(const QStringList &arguments, const QByteArray &interruptAt)
{
    // argv holds pointers into the QByteArrays in `bytes`. `bytes` is not changed afterwards, so
    // those pointers stay valid until execv.
    QList<QByteArray> bytes{QFile::encodeName(Program())};
    for (const QString &argument : arguments)
        bytes << QFile::encodeName(argument);
    QList<char *> argv;
    for (QByteArray &argument : bytes)
        argv << argument.data();
    argv << nullptr;
    // A 24-row, 60-column terminal, so the program draws its progress line as it would for a
    // person.
    winsize size{24, 60, 0, 0};
    int terminal = -1;
    // forkpty makes the pseudo-terminal the child's standard input, output and error, so the
    // program sees a terminal; the parent reads everything the child writes through `terminal`.
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    // In the child, the display variables are removed as NoDesktop removes them. 127 is the exit
    // status left if execv fails.
    if (pid == 0) {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::execv(argv.first(), argv.data());
        ::_exit(127);
    }
    TRun run;
    // An empty interruptAt means Ctrl+C is never sent.
    bool interrupted = interruptAt.isEmpty();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        // Polls in 100 ms steps, so the interrupt and timeout checks below still run while no
        // output arrives.
        if (::poll(&ready, 1, 100) > 0) {
            char chunk[4096];
            const ssize_t got = ::read(terminal, chunk, sizeof chunk);
            // The read fails or returns zero once the program's side of the terminal is closed, as
            // after it exits or is killed. This is the loop's only way out.
            if (got <= 0)
                break;
            run.out.append(chunk, got);
        }
        // The whole output so far is searched, so a marker split across two reads is still found.
        if (!interrupted && run.out.contains(interruptAt)) {
            QTest::qWait(300); // well inside the file
            // The terminal turns byte 0x03 into SIGINT for the program, as a Ctrl+C keypress
            // would. This is why ctrlCMidFile expects 130, which is 128 + SIGINT.
            [[maybe_unused]] const ssize_t sent = ::write(terminal, "\x03", 1);
            interrupted = true;
        }
        // After 60 s the program is killed. The loop then ends at the next failed read rather than
        // here.
        if (clock.hasExpired(60000))
            ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    // A program ended by a signal gives -1, so 130 can only come from the program exiting with
    // that code itself.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Empty pieces are dropped, so a final newline adds no empty line.
QStringList Lines(const QByteArray &text)
{
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each private slot is a test case. A slot ending in _data supplies rows to the slot of the same
// name without that ending.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    // Rows cover Qt's own options being removed without becoming paths, --help winning over an
    // earlier error, "--" making "--help" and "-o" file names, "-qnj3" as three short options with
    // 3 attached to j, and "-tMP3" with its value attached.
    void commandLineRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("paths");
        // Actions are stored as plain int so the column needs no registered enum type; the test
        // compares int(line.action).
        const int window = TCommandLine::Window, convert = TCommandLine::Convert;
        const int help = TCommandLine::Help, usage = TCommandLine::Usage;
        QTest::newRow("files alone open the window") << QStringList{"a.amr", "Calls"} << window
                                                     << QStringList{"a.amr", "Calls"};
        QTest::newRow("Qt's own options stay Qt's")
            << QStringList{"-platform", "offscreen", "-reverse", "a.amr"} << window << QStringList{"a.amr"};
        QTest::newRow("--help wherever it stands")
            << QStringList{"--to", "mp3", "a.amr", "--help"} << help << QStringList{"a.amr"};
        QTest::newRow("--help after an error") << QStringList{"--frob", "-h"} << help << QStringList{};
        QTest::newRow("a file named as an option, after --")
            << QStringList{"-t", "mp3", "--", "--help", "-o"} << convert << QStringList{"--help", "-o"};
        QTest::newRow("short options together, a value attached")
            << QStringList{"-qnj3", "-tMP3", "x"} << convert << QStringList{"x"};
        QTest::newRow("unknown long option") << QStringList{"--frob", "a.amr"} << usage << QStringList{"a.amr"};
        QTest::newRow("no --to") << QStringList{"-o", "out", "a.amr"} << usage << QStringList{"a.amr"};
    }
    // Arguments go in as UTF-8 bytes, as argv delivers them. The paths read back are decoded the
    // same way for the comparison.
    void commandLineRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, paths);
        QList<QByteArray> given;
        for (const QString &argument : arguments)
            given << argument.toUtf8();
        const TCommandLine line = ParseCommandLine(given);
        QCOMPARE(int(line.action), action);
        // The error text is empty in every row but the Usage ones. In the "--help after an error"
        // row, Help wins and no error is kept.
        QCOMPARE(line.error.isEmpty(), action != TCommandLine::Usage);
        QStringList read;
        for (const QByteArray &path : line.paths)
            read << QString::fromUtf8(path);
        QCOMPARE(read, paths);
    }

    // Over SSH, on a server, in a container: it answers, and never aborts for want of a window.
    void withoutADesktop()
    {
        // --help after a file name still prints usage to standard output, exits 0 and writes
        // nothing to standard error.
        TRun run = Tolvane({"a.amr", "--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("Usage: tolvane"));
        QVERIFY(run.err.isEmpty());
        QCOMPARE(Tolvane({"--version"}).out, QByteArray("tolvane 1.4\n"));
        // With no arguments, or a file but no --to, the run exits 1 with exactly one line on
        // standard error that mentions --to.
        for (const QStringList &arguments : {QStringList{}, QStringList{SharedMemo()}}) {
            run = Tolvane(arguments);
            QCOMPARE(run.status, 1);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY(run.err.contains("--to"));
        }
        // An unsupported format exits 2, quotes the value given and points to --help.
        run = Tolvane({"--to", "wav", SharedMemo()});
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains("'wav'") && run.err.contains("--help"));
        // In the user's language, as the window would speak it.
        run = Tolvane({"--help"}, Program(), NoDesktop("de"));
        // The German help must not begin with the English "Usage:", while the synopsis, which
        // holds option names, stays literal.
        QVERIFY(!run.out.startsWith("Usage:") && run.out.contains("tolvane --to mp3|amr"));
    }

    // A phone's tree into an output folder, twice: its shape kept, the second time numbered
    // inside it, one line per file into a pipe, and the memos untouched.
    void treeIntoAFolderTwice()
    {
        QTemporaryDir dir;
        const QString tree = dir.filePath("Recordings");
        QDir().mkpath(tree);
        MakeAudio(tree + "/Voice 10.amr", 1);
        QFile::copy(tree + "/Voice 10.amr", tree + "/Voice 2.amr");
        QDir().mkpath(tree + "/2019-03-01");
        QFile::copy(tree + "/Voice 10.amr", tree + "/2019-03-01/Recording.AMR");
        // A hidden folder with a file that is not audio, a memo outside the tree, and a link to a
        // folder above the tree: the expected lines below name none of them.
        Touch(tree + "/.trash/old.amr");
        QFile::copy(tree + "/Voice 10.amr", dir.filePath("elsewhere.amr"));
        QFile::link(dir.path(), tree + "/up"); // a link to a folder is passed over
        const auto memos = FolderSnapshot(tree);
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        // The first run writes plain names. The second finds them taken and puts "(1)" before the
        // extension, inside the mirrored Recordings folder.
        for (const QString &suffix : {QString(), QStringLiteral("(1)")}) {
            const TRun run = Tolvane({"--to", "mp3", "-o", out, tree});
            QCOMPARE(run.status, 0);
            // Lines come in natural order, so "Voice 2" comes before "Voice 10". The upper-case
            // ".AMR" is accepted and the output gets a lower-case ".mp3".
            QCOMPARE(Lines(run.out), (QStringList{
                tree + "/2019-03-01/Recording.AMR -> " + out + "/Recordings/2019-03-01/Recording" + suffix + ".mp3",
                tree + "/Voice 2.amr -> " + out + "/Recordings/Voice 2" + suffix + ".mp3",
                tree + "/Voice 10.amr -> " + out + "/Recordings/Voice 10" + suffix + ".mp3",
                "3 converted, 0 failed"}));
            QVERIFY(run.err.isEmpty());
        }
        const TProbe probe = Probe(out + "/Recordings/2019-03-01/Recording(1).mp3");
        QCOMPARE(probe.codec, QString("mp3"));
        QCOMPARE(probe.sampleRate, 8000);
        // The output carries its memo's modification time.
        QCOMPARE(QFileInfo(out + "/Recordings/Voice 2.mp3").lastModified(),
                 QFileInfo(tree + "/Voice 2.amr").lastModified());
        QCOMPARE(FolderSnapshot(out).size(), 2 + 6);
        // The source tree, including .trash and the link, is unchanged after both runs.
        QCOMPARE(FolderSnapshot(tree), memos);
        // Without an output folder, beside its memo.
        QCOMPARE(Tolvane({"-q", "-t", "mp3", tree + "/Voice 2.amr"}).status, 0);
        QCOMPARE(Probe(tree + "/Voice 2.mp3").codec, QString("mp3"));
    }

    // What could not be added or converted is named with its reason, and counted.
    void failuresAndStatuses()
    {
        QTemporaryDir dir;
        MakeAudio(dir.filePath("good.amr"), 1);
        const QString song = Touch(dir.filePath("song.mp3"));
        const QString broken = Touch(dir.filePath("broken.amr"), "not a recording");
        const QString pipe = dir.filePath("pipe.amr");
        // A named pipe under a memo's name. The expected message says it is rejected as not being
        // a regular file.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        // A playlist under a memo's name would have the codec read the user's other files.
        MakeAudio(dir.filePath("secret.mp3"), 1);
        const QString playlist = Touch(dir.filePath("list.amr"), "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:1.0,\n"
                                                                  + QFile::encodeName(dir.filePath("secret.mp3"))
                                                                  + "\n#EXT-X-ENDLIST\n");
        // Five of the six inputs fail, and their messages follow the order of the arguments. -q
        // keeps standard output empty, and any failure makes the status 1.
        TRun run = Tolvane({"-q", "-t", "mp3", "-o", out, dir.filePath("gone.amr"), song, pipe,
                            dir.filePath("good.amr"), broken, playlist});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        const QStringList failures = Lines(run.err);
        QCOMPARE(failures.size(), 5);
        QCOMPARE(failures.at(0), "tolvane: " + dir.filePath("gone.amr") + ": No such file or directory");
        QCOMPARE(failures.at(1), "tolvane: " + song + ": Not an AMR recording.");
        QCOMPARE(failures.at(2), "tolvane: " + pipe + ": Not a regular file.");
        QVERIFY(failures.at(3).startsWith("tolvane: " + broken + ": The codec "));
        QVERIFY(failures.at(4).startsWith("tolvane: " + playlist + ": The codec "));
        // Hidden entries are listed too, so this also shows that no working file was left.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"good.mp3"});
        // Started with every standard stream closed, as a daemon may start it: failures still
        // neither end the batch nor go astray.
        QProcess closed;
        closed.setProcessEnvironment(NoDesktop());
        // The shell closes standard input, output and error before exec, and "$0" becomes the
        // program. The status is 1 because broken.amr fails, yet good.amr is still converted, as
        // good(1).mp3 because good.mp3 already exists.
        closed.start("sh", {"-c", "exec \"$0\" -t mp3 -o \"$1\" \"$2\" \"$3\" <&- >&- 2>&-", Program(), out,
                            broken, dir.filePath("good.amr")});
        QVERIFY(closed.waitForFinished(30000));
        QCOMPARE(closed.exitCode(), 1);
        QVERIFY(QFile::exists(out + "/good(1).mp3"));
        // An output folder that does not exist is refused with status 2 and this exact message. A
        // file given as the output folder is also refused with status 2.
        run = Tolvane({"-t", "mp3", "-o", dir.filePath("nowhere"), dir.filePath("good.amr")});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, "tolvane: Directory \"" + dir.filePath("nowhere").toUtf8() + "\" don't exists.\n");
        run = Tolvane({"-t", "mp3", "-o", song, dir.filePath("good.amr")});
        QCOMPARE(run.status, 2);
    }

    void dryRunMakesNothing()
    {
        QTemporaryDir dir;
        const QString tree = dir.filePath("Calls");
        QDir().mkpath(tree + "/Anna");
        MakeAudio(tree + "/Anna/call.amr", 1);
        QFile::copy(tree + "/Anna/call.amr", tree + "/call.amr");
        Touch(dir.filePath("out/call.mp3"));
        const auto before = FolderSnapshot(dir.path());
        // The tree and one file inside it name call.amr twice. It is planned once under the tree's
        // mirrored path, so the count is 2. The existing out/call.mp3 is not in the way, because
        // outputs go to out/Calls.
        const TRun run = Tolvane({"-n", "-t", "mp3", "-o", dir.filePath("out"), tree, tree + "/call.amr"});
        QCOMPARE(run.status, 0);
        QCOMPARE(Lines(run.out), (QStringList{
            tree + "/Anna/call.amr -> " + dir.filePath("out/Calls/Anna/call.mp3"),
            tree + "/call.amr -> " + dir.filePath("out/Calls/call.mp3"), "2 to convert, 0 failed"}));
        // With -n nothing anywhere under the test folder changes.
        QCOMPARE(FolderSnapshot(dir.path()), before);
        // A ".." after a link leads where the kernel takes it: to the link's target's parent.
        QFile::link(tree + "/Anna", dir.filePath("anna"));
        // "anna/../call.amr" resolves to Calls/call.amr, not to the test folder's own call.amr.
        // Without -o, each output is planned beside its memo. Only the first two lines are
        // compared; the count line is left out.
        QCOMPARE(Lines(Tolvane({"-n", "-t", "mp3", dir.filePath("anna/../call.amr"), tree + "/Anna"}).out).mid(0, 2),
                 (QStringList{tree + "/call.amr -> " + tree + "/call.mp3",
                              tree + "/Anna/call.amr -> " + tree + "/Anna/call.mp3"}));
    }

    // Ctrl+C in the middle of a long memo: the batch ends at once and leaves nothing, and a
    // terminal is drawn on in place.
    void ctrlCMidFile()
    {
        QTemporaryDir dir;
        const QString memo = dir.filePath("long.amr");
        MakeAudio(memo, 3000);
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        // Ctrl+C is sent 300 ms after "long.amr" first shows in the progress output.
        const TRun run = OnTerminal({"-t", "mp3", "-o", out, memo, SharedMemo()}, "long.amr");
        QCOMPARE(run.status, 130);
        // "\r\033[K" returns to the start of the line and clears it, so the progress line is
        // redrawn in place.
        QVERIFY(run.out.contains("\r\033[K0 of 2 done  long.amr"));
        QVERIFY(!run.out.contains(" -> "));
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
        // Polls for up to 2 s until no process holds the memo open, which shows the codec was
        // ended too.
        QVERIFY(QTest::qWaitFor([&] { return Holding(memo).isEmpty(); }, 2000));
    }

    // `tolvane ... | head -n 1`: the batch ends once the reader has gone, as Ctrl+C ends it.
    void readerGoesAway()
    {
        QTemporaryDir dir;
        const QString memos = dir.filePath("memos");
        for (int i = 0; i < 12; ++i) {
            QDir().mkpath(memos);
            QFile::copy(SharedMemo(), memos + QString("/memo %1.amr").arg(i));
        }
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        QProcess shell;
        shell.setProcessEnvironment(NoDesktop());
        // The braces make `echo $?` record tolvane's own status rather than head's. $0, $1 and $2
        // take the three arguments that follow.
        shell.start("sh", {"-c", "{ \"$0\" -t mp3 -o \"$1\" \"$2\"; echo $? > \"$1.status\"; } | head -n 1",
                           Program(), out, memos});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(Lines(shell.readAllStandardOutput()).size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(out + ".status"); }, 20000));
        QFile status(out + ".status");
        status.open(QIODevice::ReadOnly);
        // 141 is 128 + SIGPIPE: the program ended on writing to the pipe after head had exited.
        QCOMPARE(status.readAll().trimmed(), QByteArray("141"));
        QCOMPARE(WorkingFiles(out), QStringList{});
        // Fewer than 12 outputs shows the batch stopped early rather than converting everything.
        QVERIFY(QDir(out + "/memos").entryList(QDir::Files).size() < 12);
    }

    // A kept tree of many folders converts under a small limit of open files.
    void wideTreeUnderASmallLimit()
    {
        const TStandInCodec codec("echo x > \"$out\"");
        for (const char *program : {"tolvane", "tolvane-walk"})
            QVERIFY(QFile::copy(Program().chopped(7) + program, codec.Dir() + program));
        QTemporaryDir dir, out;
        for (int day = 0; day < 150; ++day)
            Touch(dir.filePath(QString("days/%1/Recording.amr").arg(day)));
        QProcess limited;
        limited.setProcessEnvironment(NoDesktop());
        // With at most 100 descriptors open and 150 folders, the walk cannot keep one descriptor
        // open per folder. -j 1 runs one conversion at a time.
        limited.start("sh", {"-c", "ulimit -n 100 && exec \"$0\" -q -j 1 -t mp3 -o \"$1\" \"$2\"",
                             codec.Dir() + "tolvane", out.path(), dir.filePath("days")});
        QVERIFY(limited.waitForFinished(60000));
        QCOMPARE(limited.exitCode(), 0);
        // All 150 day folders are mirrored under the output folder.
        QCOMPARE(QDir(out.filePath("days")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 150);
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, so the test itself runs with no display.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
