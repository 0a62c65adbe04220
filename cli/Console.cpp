// Writing to the terminal or a pipe, and the status line drawn in place.
#include "cli/Console.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>
#include <wchar.h>

namespace {

// Back to the line's start, and the rest of the line erased.
constexpr char kEraseLine[] = "\r\033[K";

} // namespace

TConsole::TConsole()
    : FTerminal(::isatty(STDOUT_FILENO) == 1), FErrorsOnTerminal(::isatty(STDERR_FILENO) == 1)
{
}

bool TConsole::Write(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool TConsole::Out(const QString &line)
{
    if (FClosed)
        return false;
    QByteArray bytes = line.toLocal8Bit() + '\n';
    if (!FStatus.isEmpty())
        bytes = kEraseLine + bytes + FStatus;
    if (!Write(STDOUT_FILENO, bytes) && errno == EPIPE)
        FClosed = true;
    return !FClosed;
}

void TConsole::Err(const QString &line)
{
    // The status line stands where the failure goes: it is drawn again below it.
    const bool under = !FStatus.isEmpty() && FErrorsOnTerminal;
    if (under)
        Write(STDOUT_FILENO, kEraseLine);
    Write(STDERR_FILENO, line.toLocal8Bit() + '\n');
    if (under)
        Write(STDOUT_FILENO, FStatus);
}

int TConsole::Width() const
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

int TConsole::Columns(const QString &text)
{
    int columns = 0;
    for (const char32_t code : text.toUcs4())
        columns += std::max(0, ::wcwidth(wchar_t(code)));
    return columns;
}

QString TConsole::ElideStart(const QString &text, int columns)
{
    if (Columns(text) <= columns)
        return text;
    if (columns < 1)
        return QString();
    const QList<uint> codes = text.toUcs4();
    QList<uint> kept;
    int used = 1; // the ellipsis
    for (qsizetype at = codes.size() - 1; at >= 0; --at) {
        const int width = std::max(0, ::wcwidth(wchar_t(codes.at(at))));
        if (used + width > columns)
            break;
        used += width;
        kept.prepend(codes.at(at));
    }
    return QStringLiteral("…") + QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

void TConsole::Status(const QString &before, const QString &name, const QString &after)
{
    if (!FTerminal || FClosed)
        return;
    // One column short of the width: a line that fills it would wrap on some terminals.
    const int room = Width() - 1;
    const QString gap = QStringLiteral("  ");
    // The counts first, then the time left, then the name in what room is left.
    const int rest = room - Columns(before);
    const QString tail = !after.isEmpty() && Columns(gap + after) <= rest ? gap + after : QString();
    const int nameRoom = rest - Columns(tail) - Columns(gap);
    QString line = before;
    if (!name.isEmpty() && nameRoom > 8)
        line += gap + ElideStart(name, nameRoom);
    line = ElideStart(line + tail, room);
    const QByteArray drawn = line.toLocal8Bit();
    if (drawn == FStatus)
        return;
    FStatus = drawn;
    if (!Write(STDOUT_FILENO, kEraseLine + drawn) && errno == EPIPE)
        FClosed = true;
}

void TConsole::ClearStatus()
{
    if (FStatus.isEmpty())
        return;
    FStatus.clear();
    Write(STDOUT_FILENO, kEraseLine);
}
