#pragma once

#include <QString>

#include "os/atomic_file.h"
#include "os/whole_write_file.h"

// Where an export writes its bytes: a file that appears only once Finish
// succeeds (until then a file already there stays intact), or a stream this
// process has open (standard output, a descriptor named by /dev/fd/N),
// written in place after what it already holds.
class ExportOutput {
  public:
    explicit ExportOutput(const QString& path);
    // A failure names the stream as what, for example "PDF на стандартный вывод".
    ExportOutput(int descriptor, const QString& what);
    ExportOutput(const ExportOutput&) = delete;
    ExportOutput& operator=(const ExportOutput&) = delete;

    // False, with the reason, when nothing can be written at all.
    bool Open(QString* error);
    // Open's device, to write into.
    QIODevice& Device();
    // Checks that every write succeeded; a file then takes its name.
    bool Finish(QString* error);

    // The name of the temporary file while there is one to remove on an
    // interrupt: none for a stream, and none where the system makes the
    // file without a name until it is complete (O_TMPFILE).
    QString TemporaryFileName() const;

  private:
    AtomicFile file_;
    WholeWriteFile stream_;
    int descriptor_ = -1;  // of the stream; -1 writes the file
    QString streamWhat_;
};
