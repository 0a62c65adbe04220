// The program's entry: the command line read, then the window (its application, its
// translations, the files named at start) or the batch without a window.
#include "app/ConverterForm.h"
#include "app/ModalSeam.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleFront.h"
#include "lists/Background.h"
#include "lists/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether a desktop may be there to open the window on; without one, Qt would abort.
bool DesktopPossible(const QList<QByteArray> &arguments)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return arguments.contains("-platform") || arguments.contains("--platform");
}

void SayNoDesktop()
{
    const QByteArray line = "tolvane: " + NoGraphicalSessionText().toLocal8Bit() + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}

// What Qt says while it makes the application is held back: should it find no display after
// all (one named, but not there), the program says so in one line and ends, rather than
// aborting with a core dump.
struct THeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QtMessageHandler gQtHandler = nullptr;
QList<THeldMessage> gHeld;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        SayNoDesktop();
        ::_exit(1);
    }
    gHeld.append({type, context.file, context.function, context.category, context.line, text});
}

void PassHeldMessages()
{
    qInstallMessageHandler(gQtHandler);
    for (const THeldMessage &held : std::as_const(gHeld)) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        gQtHandler(held.type, context, held.text);
    }
    gHeld.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    // Started with standard input, output or error closed (as some daemons start programs),
    // the program's own pipes would take their numbers, and its messages would go into them.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDWR);
    }
    // The names as given, bytes and all: Qt's own list of arguments turns any that are not
    // UTF-8 into other names.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const TCommandLine line = ParseCommandLine(arguments);
    if (line.action != TCommandLine::Window)
        return RunCommandLine(argc, argv, arguments);
    if (!DesktopPossible(arguments)) {
        SayNoDesktop();
        return 1;
    }
    gQtHandler = qInstallMessageHandler(HoldMessage);
    QApplication application(argc, argv);
    PassHeldMessages();
    // The window class the desktop entry's StartupWMClass names, and the entry itself.
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/tolvane/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    TTranslations translations;
    translations.Load();
    TDesktopSeam seam;
    TConverterForm form(seam);
    form.EndOnSignals();
    // "Open with" from a file manager, or files and folders named in a terminal.
    QList<QByteArray> files;
    for (const QByteArray &path : line.paths)
        files << path;
    form.show();
    // Inside the event loop, where a message about what could not be added has a window to
    // stand on, and a signal meanwhile ends the program as it would at any other time.
    if (!files.isEmpty())
        QTimer::singleShot(0, &form, [&form, files] { form.OpenFiles(files); });
    const int code = application.exec();
    form.FormDestroy();
    // A batch's thread gets the time to remove its working files. A walk stuck on a mount
    // that never answers is not waited for: the program ends at once, without the
    // destructors that thread could still be using.
    if (!Background::Settle(3000)) {
        std::fflush(nullptr);
        ::_exit(code);
    }
    return code;
}
