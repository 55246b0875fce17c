#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a regular file, read safely from outside input: a FIFO or a
// device is never opened (one would block the reader, the other may act on
// being opened), and at most limit + 1 bytes are read, so a file larger
// than the limit is told without being read whole.
struct BoundedRead {
    std::optional<QByteArray> bytes;  // none when the file could not be read
    QString error;                    // then the whole message, naming the file
};
BoundedRead ReadRegularFile(const QString& path, qint64 limit);
