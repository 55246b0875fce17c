#pragma once

#include <QString>

#include <utility>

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

    // Told the names of the file's temporary file as AtomicFile tells them;
    // a stream has none.
    void WatchTemporaryNames(AtomicFile::NamingWatch watch) { file_.WatchNaming(std::move(watch)); }

  private:
    AtomicFile file_;
    WholeWriteFile stream_;
    int descriptor_ = -1;  // of the stream; -1 writes the file
    QString streamWhat_;
};
