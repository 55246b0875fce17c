#include "os/atomic_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include "os/shown_text.h"
#include "os/system_reason.h"

#include <cerrno>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

constexpr int kMaxLinks = 40;  // as many as the kernel follows
constexpr int kAttempts = 64;  // names tried for a temporary file

// The signals that end an export, held back while a name is told and tried:
// a watcher that removes the told file on such a signal must never find the
// name told while the file under it is another's (the name was taken) or
// the file there untold.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
        pthread_sigmask(SIG_BLOCK, &ending, &before_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t before_;
};
constexpr qsizetype kRandomLength = 6;

// Where the kernel would write through any symbolic links.
QString ThroughLinks(const QString& path) {
    QFileInfo info(path);
    for (int k = 0; k < kMaxLinks && info.isSymLink(); ++k) info.setFile(info.symLinkTarget());
    return info.filePath();
}

// The longest file name the folder takes, in bytes.
qsizetype NameLimit(const QString& folder) {
    const long limit = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// The name, shortened by whole characters until its bytes fit in room.
QByteArray CutToFit(QString name, qsizetype room) {
    QByteArray bytes = QFile::encodeName(name);
    while (bytes.size() > room && !name.isEmpty()) {
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        bytes = QFile::encodeName(name);
    }
    return bytes;
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() {
    close();
    if (!temporary_.isEmpty()) unlink(QFile::encodeName(temporary_).constData());
}

bool AtomicFile::Fail(QString reason, QString* error) const {
    // Qt's and the system's texts come with or without a final stop.
    while (reason.endsWith(u'.')) reason.chop(1);
    if (reason.isEmpty()) reason = Message::tr("неизвестная ошибка");
    if (error != nullptr)
        *error = Message::tr("Не удалось записать файл «%1»: %2.").arg(ShownPath(path_), reason);
    return false;
}

bool AtomicFile::Discard(const QString& reason, QString* error) {
    close();
    if (!temporary_.isEmpty()) unlink(QFile::encodeName(temporary_).constData());
    ForgetTemporary();
    return Fail(reason, error);
}

void AtomicFile::Tell(const QString& name) const {
    if (watch_) watch_(name);
}

void AtomicFile::ForgetTemporary() {
    if (temporary_.isEmpty()) return;
    temporary_.clear();
    Tell({});
}

bool AtomicFile::MakeNamed(const std::function<bool(const char*)>& make) {
    for (int k = 0; k < kAttempts; ++k) {
        const QByteArray candidate = TemporaryCandidate();
        const EndingSignalsHeld held;
        Tell(QFile::decodeName(candidate));
        if (make(candidate.constData())) {
            temporary_ = QFile::decodeName(candidate);
            return true;
        }
        const int reason = errno;
        Tell({});
        errno = reason;
        if (errno != EEXIST) return false;
    }
    return false;
}

// Qt reports a write cut short by a full disk or a size limit without the
// system's reason ("Unknown error"). The temporary file is discarded anyway,
// so more writes to it draw the reason out: the system refuses one with it
// once any room left in its last block is used up.
QString AtomicFile::WriteFailureReason() {
    static constexpr char kProbe[4096] = {};
    for (int k = 0; k < 64 && handle() >= 0; ++k)
        if (::write(handle(), kProbe, sizeof kProbe) < 0) return SystemReason(errno);
    return errorString();
}

QByteArray AtomicFile::TemporaryCandidate() const {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo target(target_);
    const qsizetype room = NameLimit(target.absolutePath()) - 1 - kRandomLength;
    QByteArray name =
        QFile::encodeName(target.absolutePath()) + '/' + CutToFit(target.fileName(), room) + '.';
    for (qsizetype k = 0; k < kRandomLength; ++k)
        name += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters - 1})];
    return name;
}

bool AtomicFile::Open(QString* error) {
    // A link that loops has no target, and the link itself would be replaced.
    struct stat status {};
    const QByteArray path = QFile::encodeName(path_);
    const bool exists = stat(path.constData(), &status) == 0;
    if (!exists && errno != ENOENT) return Fail(SystemReason(errno), error);
    if (exists && S_ISDIR(status.st_mode)) return Fail(Message::tr("это папка"), error);
    if (exists && !S_ISREG(status.st_mode)) return Fail(Message::tr("это не обычный файл"), error);
    // A file one may not write stays, though the folder would let it be replaced.
    if (exists && access(path.constData(), W_OK) != 0) return Fail(SystemReason(errno), error);

    target_ = ThroughLinks(path_);
    const QFileInfo target(target_);
    // Said now rather than once everything is written.
    if (QFile::encodeName(target.fileName()).size() > NameLimit(target.absolutePath()))
        return Fail(SystemReason(ENAMETOOLONG), error);
    const mode_t mode = exists ? status.st_mode & 07777 : 0666;
    // Unnamed where the file system has such files: a crash leaves nothing.
    int fd = ::open(QFile::encodeName(target.absolutePath()).constData(),
                    O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0 && !MakeNamed([&](const char* name) {
            fd = ::open(name, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            return fd >= 0;
        }))
        return Fail(SystemReason(errno), error);
    // The umask takes nothing away from the file this one replaces.
    if (exists) fchmod(fd, mode);
    if (!QFile::open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Discard(errorString(), error);
    }
    return true;
}

bool AtomicFile::WriteAll(const QByteArray& bytes, QString* error) {
    if (write(bytes) != bytes.size()) return Discard(WriteFailureReason(), error);
    return true;
}

bool AtomicFile::Publish() {
    const QByteArray target = QFile::encodeName(target_);
    if (temporary_.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle());
        if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST) return false;
        // A file to replace: a name beside it first, then renamed over it in one step.
        if (!MakeNamed([&](const char* name) {
                return linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
            }))
            return false;
    }
    return ::rename(QFile::encodeName(temporary_).constData(), target.constData()) == 0;
}

bool AtomicFile::Commit(QString* error) {
    // Every write and the last flush must have succeeded, and the data be on
    // the disk, before the file takes the target's name.
    if (this->error() != QFileDevice::NoError || !flush())
        return Discard(WriteFailureReason(), error);
    if (fsync(handle()) != 0 || !Publish()) return Discard(SystemReason(errno), error);
    ForgetTemporary();
    close();
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    AtomicFile file(path);
    return file.Open(error) && file.WriteAll(bytes, error) && file.Commit(error);
}
