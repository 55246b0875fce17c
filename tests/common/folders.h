#pragma once

// The folders a test of writing files makes for itself, and what it reads
// back from them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

// Everything in the folder, hidden files too: a temporary file left behind shows.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A temporary root holding the folder the program writes into and the
// program's home, which is its runtime folder too and so, as Qt wants, its
// owner's alone. Check Made() before use.
struct ExportFolders {
    explicit ExportFolders(const QString& folderName) {
        folder = root.filePath(folderName);
        home = root.filePath(QStringLiteral("home"));
        made = root.isValid() && QDir().mkpath(folder) && QDir().mkpath(home) &&
               chmod(QFile::encodeName(home).constData(), 0700) == 0;
    }

    bool Made() const { return made; }
    QString File(const QString& name) const { return QDir(folder).filePath(name); }

    QTemporaryDir root;
    QString folder;
    QString home;
    bool made = false;
};
