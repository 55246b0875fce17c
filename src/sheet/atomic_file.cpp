#include "sheet/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "sheet/system_reason.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool Fail(const QSaveFile& file, QString reason, QString* error) {
    // Qt's and the system's texts come with or without a final stop.
    while (reason.endsWith(u'.')) reason.chop(1);
    if (reason.isEmpty()) reason = u"неизвестная ошибка"_s;
    if (error != nullptr) {
        *error = u"Не удалось записать файл «%1»: %2."_s.arg(
            QDir::toNativeSeparators(file.fileName()), reason);
    }
    return false;
}

// Qt reports a write cut short by a full disk or a size limit without the
// system's reason ("Unknown error"). The temporary file is discarded anyway,
// so more writes to it draw the reason out: the system refuses one with it
// once any room left in its last block is used up.
QString WriteFailureReason(QSaveFile& file) {
    static constexpr char kProbe[4096] = {};
    for (int k = 0; k < 64 && file.handle() >= 0; ++k)
        if (write(file.handle(), kProbe, sizeof kProbe) < 0) return SystemReason(errno);
    return file.errorString();
}

// Removes the temporary file now rather than when the object goes away.
bool Discard(QSaveFile& file, const QString& reason, QString* error) {
    file.cancelWriting();
    file.commit();
    return Fail(file, reason, error);
}

}  // namespace

bool OpenFileAtomically(QSaveFile& file, QString* error) {
    // QSaveFile writes through a symbolic link to its target; a link that
    // loops has none, and the link itself would be replaced.
    struct stat status {};
    if (stat(QFile::encodeName(file.fileName()).constData(), &status) != 0 && errno != ENOENT)
        return Fail(file, SystemReason(errno), error);
    const QFileInfo target(file.fileName());
    if (target.isDir()) return Fail(file, u"это папка"_s, error);
    if (target.exists() && !target.isFile()) return Fail(file, u"это не обычный файл"_s, error);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Fail(file, SystemReason(errno, file.errorString()), error);
    return true;
}

bool CommitFileAtomically(QSaveFile& file, QString* error) {
    // QSaveFile::commit() flushes too but would rename even when that last
    // flush fails, so flush first and look.
    if (file.error() != QFileDevice::NoError || !file.flush())
        return Discard(file, WriteFailureReason(file), error);
    errno = 0;
    if (!file.commit()) return Fail(file, SystemReason(errno, file.errorString()), error);
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!OpenFileAtomically(file, error)) return false;
    // A write cut short (e.g. by a file size limit) returns a short count
    // with no error set; writing the rest again then fails with the reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) return Discard(file, WriteFailureReason(file), error);
        written += count;
    }
    return CommitFileAtomically(file, error);
}
