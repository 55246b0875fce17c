#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes the bytes to path through a temporary file beside it that replaces
// the target only once everything is written: on failure nothing partial is
// left and a file already at path keeps its contents. Returns false and puts
// a Russian message with the system's reason into *error (when given).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The same in two steps for code that writes through the device itself, e.g.
// a QPdfWriter on a QSaveFile: open, let it write, then commit. A target that
// is not a regular file (a folder, a device, a pipe) is refused at opening,
// since renaming over it would replace the node rather than write to it.
bool OpenFileAtomically(QSaveFile& file, QString* error);
// Checks that every write and the final flush succeeded before renaming;
// otherwise discards the temporary file and fails.
bool CommitFileAtomically(QSaveFile& file, QString* error);
