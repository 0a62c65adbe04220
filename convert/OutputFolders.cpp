// Output folders: the chosen one held open, the kept trees made step by step below it.
#include "convert/OutputFolders.h"

#include "convert/OutputNaming.h"
#include "convert/WorkingFile.h"
#include "lists/Paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool RefusedForName(int error)
{
    return error == EINVAL || error == ENOENT || error == EILSEQ;
}

namespace {

// The folder `name` in the one open as `parent`, made if missing when `make`. -1 with the
// errno, and whether what stands there is no folder.
int EnterOrMake(int parent, const QByteArray &name, bool make, int *error, bool *notAFolder)
{
    *notAFolder = false;
    if (make && ::mkdirat(parent, name.constData(), 0777) != 0 && errno != EEXIST) {
        *error = errno;
        return -1;
    }
    const int fd = ::openat(parent, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status;
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        return fd;
    *error = fd < 0 ? errno : ENOTDIR;
    *notAFolder = *error == ENOTDIR || *error == ELOOP;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

TOutputFolders::TOutputFolders(QByteArray root, bool makes) : FMakes(makes)
{
    FRoot.path = std::move(root);
    FRoot.fd = OpenPath(FRoot.path, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (FRoot.fd < 0) {
        FRoot.error = errno;
        FRoot.failedAt = FRoot.path;
        return;
    }
    const long nameMax = ::fpathconf(FRoot.fd, _PC_NAME_MAX);
    FNameMax = nameMax > 0 ? int(std::min<long>(nameMax, INT_MAX)) : NAME_MAX;
    if (FMakes)
        TWorkingFile::ClearAbandoned(FRoot.fd);
}

TOutputFolders::~TOutputFolders()
{
    for (const TFolder &folder : std::as_const(FBelow)) {
        if (folder.fd >= 0)
            ::close(folder.fd);
    }
    if (FRoot.fd >= 0)
        ::close(FRoot.fd);
}

TOutputFolders::TFolder TOutputFolders::Folder(const QByteArray &relative)
{
    // No step of a tree leaves the chosen folder: "", "." and ".." are none.
    QList<QByteArray> steps;
    for (const QByteArray &step : relative.split('/')) {
        if (!step.isEmpty() && step != "." && step != "..")
            steps << step;
    }
    if (steps.isEmpty() || FRoot.fd < 0)
        return FRoot;
    const QByteArray key = steps.join('/');
    if (const auto found = FBelow.constFind(key); found != FBelow.cend()) {
        if (found->fd >= 0) {
            FHeld.removeOne(key);
            FHeld.append(key);
        }
        return *found;
    }
    // From the deepest folder on the way that is still known, one step at a time.
    qsizetype known = steps.size() - 1;
    while (known > 0 && !FBelow.contains(steps.mid(0, known).join('/')))
        --known;
    TFolder parent = known == 0 ? FRoot : FBelow.value(steps.mid(0, known).join('/'));
    for (qsizetype step = known; step < steps.size(); ++step) {
        const QByteArray name = steps.at(step);
        const QByteArray at = steps.mid(0, step + 1).join('/');
        TFolder folder;
        if (parent.fd < 0) {
            // Below a folder that could not be had, or that a dry run would make.
            folder = parent;
            folder.path = JoinPath(parent.path, name);
        } else {
            QByteArray made = name;
            folder.fd = EnterOrMake(parent.fd, made, FMakes, &folder.error, &folder.notAFolder);
            // A name a card refuses is made fit; one it takes is never changed.
            if (folder.fd < 0 && !folder.notAFolder && FMakes && RefusedForName(folder.error)
                && FitForCards(name) != name) {
                made = FitForCards(name);
                int error = 0;
                folder.fd = EnterOrMake(parent.fd, made, FMakes, &error, &folder.notAFolder);
                if (folder.fd >= 0 || folder.notAFolder)
                    folder.error = error;
            }
            folder.path = JoinPath(parent.path, made);
            if (folder.fd >= 0) {
                folder.error = 0;
                if (FMakes && !std::exchange(FSwept[at], true))
                    TWorkingFile::ClearAbandoned(folder.fd);
            } else if (!FMakes && folder.error == ENOENT) {
                folder.missing = true;
            } else {
                folder.failedAt = folder.path;
            }
        }
        FBelow.insert(at, folder);
        if (folder.fd >= 0)
            Hold(at);
        parent = folder;
    }
    return parent;
}

// A kept tree of thousands of folders holds only the few its latest outputs went to: the
// others are closed, and entered again, a step at a time, should an output go there later.
void TOutputFolders::Hold(const QByteArray &relative)
{
    constexpr qsizetype kHeldFolders = 32;
    FHeld.append(relative);
    while (FHeld.size() > kHeldFolders) {
        const QByteArray oldest = FHeld.takeFirst();
        ::close(FBelow.take(oldest).fd);
    }
}
