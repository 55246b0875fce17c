#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

// A file's bytes, or a marker no file of a test holds.
inline QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A PDF without the moment it was made, which is all that differs between two runs.
inline QByteArray Timeless(const QString& path) {
    return QString::fromLatin1(Read(path))
        .remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")))
        .toLatin1();
}
