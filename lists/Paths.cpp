// Path and file rules: names as bytes, their shown forms, folders and existence.
#include "lists/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray NativePath(const QString &path)
{
    return QFile::encodeName(path);
}

QString DecodedPath(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QString ShownPath(const QString &path)
{
    QString shown = path;
    for (QChar &c : shown) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code)); // the control pictures
        else if (code == 0x7f)
            c = QChar(char16_t(0x2421));
        else if (code == 0x85 || code == 0x2028 || code == 0x2029)
            c = QChar(char16_t(0x2424)); // breaks a line too
    }
    return shown;
}

QString ShownPath(const QByteArray &path)
{
    return ShownPath(DecodedPath(path));
}

QByteArray FolderOfShownPath(const QString &path, bool *unclear)
{
    if (unclear)
        *unclear = false;
    const QByteArray plain = NativePath(path);
    if (!path.contains(QChar::ReplacementCharacter) || !path.startsWith(u'/'))
        return plain;
    QByteArray folder = "/";
    for (const QString &step : path.split(u'/', Qt::SkipEmptyParts)) {
        QByteArray chosen = NativePath(step);
        if (step.contains(QChar::ReplacementCharacter)) {
            QList<QByteArray> matches;
            if (DIR *dir = ::opendir(folder.constData())) {
                while (const dirent *entry = ::readdir(dir)) {
                    const QByteArray name(entry->d_name);
                    if (DecodedPath(name) == step && DirectoryExists(JoinPath(folder, name)))
                        matches << name;
                }
                ::closedir(dir);
            }
            // Two folders that read alike: taking either could put the outputs in the other.
            if (matches.size() > 1) {
                if (unclear)
                    *unclear = true;
                return QByteArray();
            }
            if (!matches.isEmpty())
                chosen = matches.constFirst();
        }
        folder = JoinPath(folder, chosen);
    }
    return folder;
}

namespace {

// The folder to open what is left of `path` from, `rest`: the current one for a path short
// enough to be taken whole, else one entered in pieces shorter than PATH_MAX, each ending at a
// "/", as the kernel itself would step through them. -1 with the errno.
int FolderToOpenFrom(const QByteArray &path, QByteArray *rest)
{
    int folder = AT_FDCWD;
    qsizetype from = 0;
    while (path.size() - from >= PATH_MAX) {
        const qsizetype cut = path.lastIndexOf('/', from + PATH_MAX - 2);
        const int next = cut < from ? -1
            : ::openat(folder, path.mid(from, cut - from + 1).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = cut < from ? ENAMETOOLONG : errno;
        if (folder != AT_FDCWD)
            ::close(folder);
        if (next < 0) {
            errno = error;
            return -1;
        }
        folder = next;
        from = cut + 1;
    }
    *rest = from == 0 ? path : path.mid(from);
    if (from > 0 && rest->isEmpty())
        *rest = "."; // the path ended with "/"
    return folder;
}

} // namespace

int OpenPath(const QByteArray &path, int flags)
{
    QByteArray rest;
    const int folder = FolderToOpenFrom(path, &rest);
    if (folder == -1)
        return -1;
    const int fd = ::openat(folder, rest.constData(), flags);
    const int error = errno;
    if (folder != AT_FDCWD)
        ::close(folder);
    errno = error;
    return fd;
}

int StatPath(const QByteArray &path, struct stat *status)
{
    QByteArray rest;
    const int folder = FolderToOpenFrom(path, &rest);
    if (folder == -1)
        return -1;
    const int result = ::fstatat(folder, rest.constData(), status, 0);
    const int error = errno;
    if (folder != AT_FDCWD)
        ::close(folder);
    errno = error;
    return result;
}

QString FileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QByteArray FileNamePart(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString DirectoryPart(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QByteArray DirectoryPart(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray JoinPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.isEmpty())
        return name;
    if (name.isEmpty())
        return folder;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray InCurrentFolder(const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    char *here = ::getcwd(nullptr, 0);
    if (!here)
        return path; // the current folder is gone: the path fails as given
    const QByteArray whole = QByteArray(here) + '/' + path;
    std::free(here);
    return whole;
}

QByteArray AbsolutePath(const QByteArray &path)
{
    const QByteArray whole = InCurrentFolder(path);
    if (!whole.startsWith('/'))
        return whole;
    // A ".." step is the kernel's to take: after a link it leads elsewhere than the text
    // says. The path up to its last one is resolved as the kernel resolves it.
    const QList<QByteArray> steps = whole.split('/');
    const qsizetype lastUp = steps.lastIndexOf("..");
    QList<QByteArray> kept;
    qsizetype from = 0;
    if (lastUp >= 0) {
        if (char *real = ::realpath(steps.mid(0, lastUp + 1).join('/').constData(), nullptr)) {
            kept = QByteArray(real).split('/');
            std::free(real);
            from = lastUp + 1;
        }
    }
    for (const QByteArray &step : steps.mid(from)) {
        if (step.isEmpty() || step == ".")
            continue;
        if (step == "..") { // where the kernel could not resolve it, the text alone
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept << step;
    }
    kept.removeAll(QByteArray());
    return '/' + kept.join('/');
}

QString ExeDirOf(const QString &programFile)
{
    return programFile.left(programFile.lastIndexOf(u'/') + 1);
}

bool FileExists(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool DirectoryExists(const QByteArray &path)
{
    struct stat entry;
    return !path.isEmpty() && ::stat(path.constData(), &entry) == 0 && S_ISDIR(entry.st_mode);
}

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString ReasonLine(const QString &what, const QString &why)
{
    if (what.isEmpty())
        return why;
    //: A file or folder, then why it could not be converted or added
    return QCoreApplication::translate("ReasonLine", "%1: %2").arg(what, why);
}
