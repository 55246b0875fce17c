#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>

#include "os/whole_write_file.h"

// A file that appears at its path only once it is complete: the device writes
// a temporary file beside the target, which replaces the target at Commit().
// On failure nothing partial is left and a file already at the path keeps its
// contents and permissions. A symbolic link is written through to its target.
//
// QSaveFile does the same but names its temporary file NAME.XXXXXX however
// long NAME is, which fails for a legal name near the file system's limit
// where the temporary file needs a name (no unnamed temporary files, or a
// file to replace). Here the temporary name is cut to fit.
class AtomicFile : public WholeWriteFile {
  public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;  // removes a temporary file not committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the temporary file for writing. A target that is not a regular
    // file (a folder, a device, a pipe) is refused, since renaming over it
    // would replace the node rather than write to it. Returns false and puts
    // a Russian message with the system's reason into *error (when given).
    bool Open(QString* error);
    // Writes all of the bytes. On failure the temporary file is removed, and
    // Open's message given.
    bool WriteAll(const QByteArray& bytes, QString* error);
    // Checks that every write and the final flush succeeded, puts the data on
    // the disk and gives the file its name; otherwise removes the temporary
    // file and fails as Open does.
    bool Commit(QString* error);

    // The temporary file's name, while it has one; empty for an unnamed one.
    QString TemporaryName() const { return temporary_; }

    // Told each name a temporary file is about to be made under, before the
    // file can be there, and an empty name once the file under the last one
    // is gone or has the target's name (or the name was another file's). So
    // whatever moment a signal comes, its handler knows what to remove.
    using NamingWatch = std::function<void(const QString& temporaryName)>;
    void WatchNaming(NamingWatch watch) { watch_ = std::move(watch); }

  private:
    bool Fail(QString reason, QString* error) const;
    bool Discard(const QString& reason, QString* error);
    QString WriteFailureReason();
    // Links the open unnamed file, or renames the named one, to the target.
    bool Publish();
    // A free name for the temporary file beside the target, within the limit.
    QByteArray TemporaryCandidate() const;
    // Tries such names until make makes a file under one, which becomes the
    // temporary name; false, with errno set, when none will do.
    bool MakeNamed(const std::function<bool(const char* name)>& make);
    void Tell(const QString& name) const;
    void ForgetTemporary();

    QString path_;    // as given, for the messages
    QString target_;  // where the file goes, through any links
    QString temporary_;
    NamingWatch watch_;
};

// Writes the bytes to path through an AtomicFile.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
