#include "sheet/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

// Removes the temporary file now rather than when the object goes away.
bool Discard(QSaveFile& file, const QString& reason, QString* error) {
    file.cancelWriting();
    file.commit();
    return Fail(file, reason, error);
}

}  // namespace

bool OpenFileAtomically(QSaveFile& file, QString* error) {
    const QFileInfo target(file.fileName());
    if (target.isDir()) return Fail(file, u"это папка"_s, error);
    if (target.exists() && !target.isFile()) return Fail(file, u"это не обычный файл"_s, error);
    if (!file.open(QIODevice::WriteOnly)) return Fail(file, file.errorString(), error);
    return true;
}

bool CommitFileAtomically(QSaveFile& file, QString* error) {
    if (file.error() != QFileDevice::NoError) return Discard(file, file.errorString(), error);
    // QSaveFile::commit() flushes too but would rename even when that last
    // flush fails, so flush first and look.
    if (!file.flush()) {
        // A flush cut short gives no reason; trying the rest once more does.
        file.flush();
        return Discard(file, file.errorString(), error);
    }
    if (!file.commit()) return Fail(file, file.errorString(), error);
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
        if (count <= 0) return Discard(file, file.errorString(), error);
        written += count;
    }
    return CommitFileAtomically(file, error);
}
