#pragma once

#include <QFile>

// A file whose every write goes through whole or fails. QFile takes a write
// the system cut short (a full disk, a file size limit) for a success of
// fewer bytes and sets no error, so a writer that writes once and checks the
// device's error at the end would never learn of it. Here the rest is
// written again, which the system then refuses with its reason.
class WholeWriteFile : public QFile {
  public:
    using QFile::QFile;

    // The errno of the first write that failed; 0 while none has.
    int WriteErrorNumber() const { return writeErrorNumber_; }

  protected:
    qint64 writeData(const char* data, qint64 length) override;

  private:
    int writeErrorNumber_ = 0;
};
