// Looking at files and walking folders for an add, each folder opened below the one added.
#include "lists/FolderWalk.h"

#include "lists/Paths.h"

#include <QCollator>
#include <QHashFunctions>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <numeric>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

size_t qHash(const TFileId &id, size_t seed)
{
    return qHashMulti(seed, id.device, id.inode, id.modified);
}

namespace {

// Far deeper than any recordings tree; what a walk keeps of the folders it is in grows with
// the depth.
constexpr int kMostLevels = 1000;
// Folders kept open at once for their subfolders to be opened by name, a single lookup on a
// mount that caches nothing; past that, a subfolder is opened by its whole path below the
// folder added. Few, so that a wide tree needs no more descriptors than a narrow one.
constexpr int kKeptFolders = 64;

TFileId IdOf(const struct stat &status)
{
    return {quint64(status.st_dev), quint64(status.st_ino),
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

TFoundFile FileOf(const QByteArray &path, const struct stat &status)
{
    return {path, qint64(status.st_size), IdOf(status), {}, {}, false};
}

// One look at `name` in the folder open as `folder`: the attributes the lookup itself
// brings are taken as they come, so that a mount that keeps nothing is not asked for them a
// second time. 0, or the errno.
int Look(int folder, const char *name, int flags, struct stat *status)
{
    struct statx found;
    if (::statx(folder, name, flags | AT_STATX_DONT_SYNC,
                STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MTIME, &found) != 0)
        return errno;
    *status = {};
    status->st_dev = makedev(found.stx_dev_major, found.stx_dev_minor);
    status->st_ino = found.stx_ino;
    status->st_mode = found.stx_mode;
    status->st_size = off_t(found.stx_size);
    status->st_mtim = {found.stx_mtime.tv_sec, long(found.stx_mtime.tv_nsec)};
    return 0;
}

// A folder below the one open as `top`, opened by its path below it through no link: one
// put in a folder's place since it was listed is not followed. Holds at most two
// descriptors at a time; -1 with errno set.
int OpenBelow(int top, const QByteArray &relative)
{
    static std::atomic_bool stepByStep = false;
    if (!stepByStep.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
        const long fd = ::syscall(SYS_openat2, top, relative.constData(), &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        // Older kernels and some containers' filters refuse the call; past PATH_MAX, a path
        // is taken a step at a time.
        if (errno == ENOSYS || errno == EPERM)
            stepByStep = true;
        else if (errno != ENAMETOOLONG)
            return -1;
    }
    int at = top;
    for (qsizetype from = 0;;) {
        const qsizetype end = relative.indexOf('/', from);
        const bool last = end < 0;
        // The folders on the way are only passed through: nothing of theirs is opened.
        const QByteArray step = relative.mid(from, last ? -1 : end - from);
        const int flags = (last ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        const int next = ::openat(at, step.constData(), flags);
        const int error = errno;
        if (at != top)
            ::close(at);
        if (next < 0 || last) {
            errno = error;
            return next;
        }
        at = next;
        from = end + 1;
    }
}

// The folders a folder of a walk is in, by what they are: a folder met again below itself
// (a bind mount of a folder inside itself) is not walked again.
struct TLineage {
    quint64 device = 0;
    quint64 inode = 0;
    std::shared_ptr<const TLineage> up;
};

// A folder's descriptor kept for its subfolders, until the last of them is open.
struct TKeptFolder {
    TKeptFolder(int fd, std::atomic_int &count) : fd(fd), count(count) {}
    ~TKeptFolder()
    {
        ::close(fd);
        count.fetch_sub(1);
    }
    TKeptFolder(const TKeptFolder &) = delete;
    TKeptFolder &operator=(const TKeptFolder &) = delete;
    const int fd;
    std::atomic_int &count;
};

// One folder of a walk: opened when its turn comes, read, and each entry looked at, in
// natural order. What it finds is handed on as it comes; a subfolder is a job of its own.
struct TFolderJob {
    struct TOutcome {
        enum TKind { File, Problem, Folder } kind;
        QByteArray path;
        struct stat status {};
        int error = 0;
        TFolderProblem::TKind problem = TFolderProblem::SystemError;
        bool throughLink = false;
        std::shared_ptr<TFolderJob> folder;
    };

    QByteArray relative; // below the folder added; empty for that folder
    std::shared_ptr<TKeptFolder> parent; // when kept, and the name in it
    QByteArray name;
    QByteArray path, subfolder;
    int level = 0;
    std::shared_ptr<const TLineage> above;

    std::deque<TOutcome> outcomes; // not handed on yet
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
};

class TWalk;

// Threads that read folders side by side: a slow mount answers lookups in different folders
// at once, one folder's only one after another.
class TFolderReaders {
public:
    explicit TFolderReaders(TWalk &walk, int count);
    ~TFolderReaders();
    void Submit(std::shared_ptr<TFolderJob> job);

private:
    void Serve();

    TWalk &FWalk;
    std::mutex FLock;
    std::condition_variable FWork;
    std::deque<std::shared_ptr<TFolderJob>> FQueue;
    bool FClosing = false;
    std::vector<std::thread> FThreads;
};

class TWalk {
public:
    TWalk(const QByteArray &folder, const std::function<bool(const QByteArray &)> &wanted,
          const std::function<void(TFoundFile &&)> &found, QList<TFolderProblem> *problems,
          const std::atomic_bool *stop)
        : FFolder(folder), FWanted(wanted), FFound(found), FProblems(problems), FStop(stop)
    {
    }
    ~TWalk()
    {
        if (FTop >= 0)
            ::close(FTop);
    }
    TWalk(const TWalk &) = delete;
    TWalk &operator=(const TWalk &) = delete;

    // Every job, and every folder kept for one, ends before the walk does.
    void Walk(int readers)
    {
        QByteArray path = FFolder;
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        FTree = FileNamePart(path);
        auto top = std::make_shared<TFolderJob>();
        top->path = path;
        if (readers > 1) {
            TFolderReaders pool(*this, readers);
            FReaders = &pool;
            pool.Submit(top);
            Emit(top);
            FReaders = nullptr;
        } else {
            Emit(top);
        }
    }

    // Opens, reads and looks at one folder's entries.
    void Run(TFolderJob &job)
    {
        const auto finish = [&] {
            {
                const std::lock_guard locker(job.lock);
                job.done = true;
            }
            job.changed.notify_all();
        };
        using TKind = TFolderProblem::TKind;
        const auto problem = [&](int error, TKind kind = TFolderProblem::SystemError) {
            Put(job, {TFolderJob::TOutcome::Problem, job.path, {}, error, kind, false, {}});
        };
        const bool top = job.relative.isEmpty();
        // Only the folder added stays open for the whole walk; the others are opened in their
        // folder while it is kept, else below the folder added.
        const int fd = top ? ::open(FFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : job.parent   ? ::openat(job.parent->fd, job.name.constData(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                           : OpenBelow(FTop, job.relative);
        job.parent.reset();
        if (fd < 0) {
            // A subfolder replaced by a link or a file since it was listed is passed over.
            const int error = errno;
            if (error != ENOENT && ((error != ELOOP && error != ENOTDIR) || top))
                problem(error);
            return finish();
        }
        TOpenFolder folder{::fdopendir(fd)};
        struct statx self;
        if (!folder.dir || (top && (FTop = ::fcntl(fd, F_DUPFD_CLOEXEC, 0)) < 0)
            || ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &self) != 0) {
            problem(errno);
            if (!folder.dir)
                ::close(fd);
            return finish();
        }
        const quint64 device = makedev(self.stx_dev_major, self.stx_dev_minor);
        for (const TLineage *above = job.above.get(); above; above = above->up.get()) {
            if (above->device == device && above->inode == self.stx_ino) {
                problem(0, TFolderProblem::InsideItself);
                return finish();
            }
        }
        TReading reading;
        reading.fd = ::dirfd(folder.dir);
        reading.lineage =
            std::make_shared<const TLineage>(TLineage{device, self.stx_ino, job.above});
        QList<QByteArray> names;
        QList<unsigned char> types;
        errno = 0;
        while (const dirent *entry = ::readdir(folder.dir)) {
            if (entry->d_name[0] == '.') // also "." and ".."
                continue;
            names << QByteArray(entry->d_name);
            types << entry->d_type;
        }
        if (errno != 0 && names.isEmpty())
            problem(errno);
        for (const qsizetype at : NaturalOrder(names)) {
            if (Stopped())
                break;
            Entry(job, reading, names.at(at), types.at(at));
        }
        finish();
    }

    void Serve(TFolderJob &job)
    {
        {
            const std::lock_guard locker(job.lock);
            if (std::exchange(job.started, true))
                return;
        }
        Run(job);
    }

private:
    // Closed once its entries have been looked at.
    struct TOpenFolder {
        DIR *dir = nullptr;
        ~TOpenFolder()
        {
            if (dir)
                ::closedir(dir);
        }
    };

    // The folder whose entries are being looked at.
    struct TReading {
        int fd = -1;
        std::shared_ptr<const TLineage> lineage;
        std::shared_ptr<TKeptFolder> kept;
        bool keepTried = false;
        bool deeper = false; // subfolders were passed over, too deep
    };

    bool Stopped() const { return FStop && FStop->load(std::memory_order_relaxed); }

    std::shared_ptr<TKeptFolder> Keep(TReading &reading)
    {
        if (!std::exchange(reading.keepTried, true)) {
            if (FKept.fetch_add(1) < kKeptFolders) {
                const int fd = ::fcntl(reading.fd, F_DUPFD_CLOEXEC, 0);
                if (fd >= 0)
                    return reading.kept = std::make_shared<TKeptFolder>(fd, FKept);
            }
            FKept.fetch_sub(1);
        }
        return reading.kept;
    }

    static void Put(TFolderJob &job, TFolderJob::TOutcome &&outcome)
    {
        {
            const std::lock_guard locker(job.lock);
            job.outcomes.push_back(std::move(outcome));
        }
        job.changed.notify_all();
    }

    void Entry(TFolderJob &job, TReading &reading, const QByteArray &name, unsigned char type)
    {
        const int folder = reading.fd;
        const QByteArray path = JoinPath(job.path, name);
        const auto file = [&](const struct stat &status, bool link) {
            Put(job, {TFolderJob::TOutcome::File, path, status, 0, {}, link, {}});
        };
        const auto problem = [&](int error) {
            // A name gone meanwhile, or a link to nothing, is a name that is not there.
            if (error != ENOENT)
                Put(job, {TFolderJob::TOutcome::Problem, path, {}, error, {}, false, {}});
        };
        const auto subfolder = [&] {
            if (job.level >= kMostLevels) {
                if (!std::exchange(reading.deeper, true))
                    Put(job, {TFolderJob::TOutcome::Problem, job.path, {}, 0,
                              TFolderProblem::TooDeep, false, {}});
                return;
            }
            auto sub = std::make_shared<TFolderJob>();
            sub->relative = job.relative.isEmpty() ? name : job.relative + '/' + name;
            sub->parent = Keep(reading);
            sub->name = name;
            sub->path = path;
            sub->subfolder = JoinPath(job.subfolder, name);
            sub->level = job.level + 1;
            sub->above = reading.lineage;
            Put(job, {TFolderJob::TOutcome::Folder, path, {}, 0, {}, false, sub});
            if (FReaders)
                FReaders->Submit(std::move(sub));
        };
        struct stat status;
        switch (type) {
        case DT_REG:
        case DT_LNK: // taken as the file it leads to; a folder it leads to is not followed
            if (!FWanted(name))
                return;
            if (const int error = Look(folder, name.constData(), 0, &status))
                return problem(error);
            if (S_ISREG(status.st_mode))
                file(status, type == DT_LNK);
            return;
        case DT_DIR:
            return subfolder();
        case DT_UNKNOWN: // the file system does not say: one look tells
            if (const int error = Look(folder, name.constData(), AT_SYMLINK_NOFOLLOW, &status))
                return problem(error);
            if (S_ISDIR(status.st_mode))
                return subfolder();
            if (S_ISLNK(status.st_mode))
                return Entry(job, reading, name, DT_LNK);
            if (S_ISREG(status.st_mode) && FWanted(name))
                file(status, false);
            return;
        default: // pipes, sockets and devices, whose reading could block or never end
            return;
        }
    }

    // Hands on what the walk finds, as it comes and in order, each subfolder's in its place.
    void Emit(const std::shared_ptr<TFolderJob> &top)
    {
        std::vector<std::shared_ptr<TFolderJob>> open{top}; // the folders being handed on
        while (!open.empty() && !Stopped()) {
            TFolderJob &job = *open.back();
            if (!FReaders)
                Serve(job); // one folder after another: read when its turn comes
            TFolderJob::TOutcome outcome;
            {
                std::unique_lock locker(job.lock);
                job.changed.wait(locker, [&] { return job.done || !job.outcomes.empty(); });
                if (job.outcomes.empty()) {
                    locker.unlock();
                    open.pop_back();
                    continue;
                }
                outcome = std::move(job.outcomes.front());
                job.outcomes.pop_front();
            }
            switch (outcome.kind) {
            case TFolderJob::TOutcome::File: {
                TFoundFile found = FileOf(outcome.path, outcome.status);
                found.tree = FTree;
                found.subfolder = job.subfolder;
                found.throughLink = outcome.throughLink;
                FFound(std::move(found));
                break;
            }
            case TFolderJob::TOutcome::Problem:
                FProblems->append({outcome.path, outcome.error, outcome.problem});
                break;
            case TFolderJob::TOutcome::Folder:
                open.push_back(std::move(outcome.folder));
                break;
            }
        }
    }

    const QByteArray FFolder; // as given
    const std::function<bool(const QByteArray &)> &FWanted;
    const std::function<void(TFoundFile &&)> &FFound;
    QList<TFolderProblem> *FProblems;
    const std::atomic_bool *FStop;
    QByteArray FTree;
    TFolderReaders *FReaders = nullptr;
    int FTop = -1; // the folder added, once it is open
    std::atomic_int FKept = 0;
};

TFolderReaders::TFolderReaders(TWalk &walk, int count) : FWalk(walk)
{
    for (int i = 0; i < count; ++i)
        FThreads.emplace_back([this] { Serve(); });
}

TFolderReaders::~TFolderReaders()
{
    {
        const std::lock_guard locker(FLock);
        FClosing = true;
        FQueue.clear();
    }
    FWork.notify_all();
    for (std::thread &thread : FThreads)
        thread.join();
}

void TFolderReaders::Submit(std::shared_ptr<TFolderJob> job)
{
    {
        const std::lock_guard locker(FLock);
        FQueue.push_back(std::move(job));
    }
    FWork.notify_one();
}

void TFolderReaders::Serve()
{
    for (;;) {
        std::shared_ptr<TFolderJob> job;
        {
            std::unique_lock locker(FLock);
            FWork.wait(locker, [this] { return FClosing || !FQueue.empty(); });
            if (FClosing)
                return;
            job = std::move(FQueue.front());
            FQueue.pop_front();
        }
        FWalk.Serve(*job);
    }
}

} // namespace

TEntryKind LookAt(const QByteArray &path, TFoundFile *file, int *error)
{
    *error = 0;
    struct stat status;
    int looked = path.isEmpty() || path.contains('\0')
        ? ENOENT
        : Look(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, &status);
    // A link given is taken as what it leads to; anything else costs no second look.
    const bool link = looked == 0 && S_ISLNK(status.st_mode);
    if (link)
        looked = Look(AT_FDCWD, path.constData(), 0, &status);
    if (looked != 0) {
        const int failed = looked;
        if (failed != ENOENT && failed != ENOTDIR)
            *error = failed;
        return TEntryKind::Missing;
    }
    if (S_ISDIR(status.st_mode))
        return TEntryKind::Folder;
    if (!S_ISREG(status.st_mode))
        return TEntryKind::Other;
    *file = FileOf(path, status);
    file->throughLink = link;
    return TEntryKind::File;
}

QString ProblemText(const TFolderProblem &problem, TDirection direction)
{
    switch (problem.kind) {
    case TFolderProblem::SystemError:
        return ErrorText(problem.error);
    case TFolderProblem::NotThere:
        return ErrorText(ENOENT);
    case TFolderProblem::OtherKind:
        return direction == TDirection::AmrToMp3 ? TFolderProblem::tr("Not an AMR recording.")
                                                 : TFolderProblem::tr("Not an MP3 file.");
    case TFolderProblem::NotAFile:
        return TFolderProblem::tr("Not a regular file.");
    case TFolderProblem::InsideItself:
        return TFolderProblem::tr("The same folder as one above it: searched only once.");
    case TFolderProblem::TooDeep:
        return TFolderProblem::tr("Too deep: the folders below it were not searched.");
    case TFolderProblem::WalkEnded:
        return TFolderProblem::tr(
            "The search ended before it was done: files it had not reached are not listed.");
    }
    return QString();
}

void WalkFolder(const QByteArray &folder, const std::function<bool(const QByteArray &name)> &wanted,
                const std::function<void(TFoundFile &&file)> &found,
                QList<TFolderProblem> *problems, const std::atomic_bool *stop, int readers)
{
    TWalk(folder, wanted, found, problems, stop).Walk(readers);
}

namespace {

// The run of digits, or of other characters, that starts at `at`.
QStringView RunAt(QStringView text, qsizetype at)
{
    const bool digits = text.at(at).isDigit();
    qsizetype end = at + 1;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return text.mid(at, end - at);
}

// Digit runs by value: fewer significant digits is smaller, then digit by digit.
int CompareNumbers(QStringView a, QStringView b)
{
    const auto significant = [](QStringView digits) {
        qsizetype zeros = 0;
        while (zeros + 1 < digits.size() && digits.at(zeros) == u'0')
            ++zeros;
        return digits.mid(zeros);
    };
    const QStringView x = significant(a), y = significant(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// "Voice 2" before "Voice 10" where there is no language to collate by (the C locale, whose
// collation knows neither numbers nor case): digit runs by value, the rest without case.
bool NaturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringView x = RunAt(a, i), y = RunAt(b, j);
        const bool numbers = x.at(0).isDigit() && y.at(0).isDigit();
        const int order = numbers ? CompareNumbers(x, y) : x.compare(y, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        i += x.size();
        j += y.size();
    }
    if ((i < a.size()) != (j < b.size()))
        return j < b.size(); // a prefix comes first
    return a < b; // equal but for case or leading zeros: any fixed order
}

} // namespace

QList<qsizetype> NaturalOrder(const QList<QByteArray> &names)
{
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    if (QLocale().language() == QLocale::C) {
        QStringList shown;
        for (const QByteArray &name : names)
            shown << ShownPath(name);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return NaturalLess(shown.at(a), shown.at(b));
        });
        return order;
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.append({collator.sortKey(ShownPath(names.at(i))), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        // Names the collation holds equal still come in one fixed order.
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    });
    for (qsizetype i = 0; i < keys.size(); ++i)
        order[i] = keys.at(i).second;
    return order;
}
