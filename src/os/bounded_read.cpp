/*
 * Reads a file into memory in three stages: the name is checked with stat, the opened descriptor
 * is checked again with fstat, and QFile then reads from that same descriptor. A failure at
 * whichever stage returns no bytes and a message built with ShownPath, so a control character in
 * the name can't reach the terminal.
 */
#include "os/bounded_read.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os/shown_text.h"
#include "os/system_reason.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

QString NotAFileReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? Message::tr("это папка") : Message::tr("это не обычный файл");
}

}  // namespace

BoundedRead ReadRegularFile(const QString& path, qint64 limit) {
    const QString shownPath = ShownPath(path);
    const auto cannotOpen = [&](const QString& reason) -> BoundedRead {
        return {std::nullopt,
                Message::tr("Не удалось открыть файл «%1»: %2.").arg(shownPath, reason)};
    };
    // fstat makes sure the name still meant a regular file when it was opened.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (stat(name.constData(), &status) != 0) return cannotOpen(SystemReason(errno));
    if (!S_ISREG(status.st_mode)) return cannotOpen(NotAFileReason(status));
    // Should a FIFO take the name after stat, O_NONBLOCK lets open return instead of waiting for a
    // writer, and fstat then refuses it.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return cannotOpen(SystemReason(errno));
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return cannotOpen(NotAFileReason(status));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile owns the descriptor only once its open succeeds.
        close(fd);
        return cannotOpen(file.errorString());
    }
    // The loop covers devices that return less than asked for.
    const qint64 wanted = limit + 1;
    QByteArray bytes;
    // With a limit of 10, wanted is 11: a file of 50 bytes yields 11, and a size above the limit
    // tells the caller it is too large.
    while (bytes.size() < wanted) {
        const QByteArray chunk = file.read(wanted - bytes.size());
        // An empty chunk means either the end or an error; only the device's error tells them
        // apart.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                return {std::nullopt, Message::tr("Не удалось прочитать файл «%1»: %2.")
                                          .arg(shownPath, file.errorString())};
            }
            break;
        }
        bytes += chunk;
    }
    // An empty file gives an empty array, not nullopt.
    return {std::move(bytes), {}};
}
