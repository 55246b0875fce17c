#pragma once

// A print server of a test's own: cupsd started by private_cupsd.sh with its
// configuration, spool and socket in a folder under /tmp and a cups-pdf queue
// "PDF" as its default; stopped by its PID.

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class PrivateCupsd {
  public:
    // Why no such server can run here; empty when one can.
    static QString WhyNot();

    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Starts it, or starts it again on the same socket after Stop(); true
    // at once while it runs.
    bool Start(QString* error);
    // SIGTERM to its PID, SIGKILL if it has not ended within five seconds.
    void Stop();
    // A server that takes connections and never answers (SIGSTOP), and back.
    void Freeze();
    void Thaw();
    // add, remove, reject or accept the queue "PDF".
    bool Queue(const QString& command, QString* error);
    // The newest job's number; 0 before the first.
    int LastJob();
    // Waits for the job to be completed; the PDF it wrote, empty on failure.
    QString WaitForJob(int job, QString* error);

    QString Socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString Folder() const { return dir_.path(); }

  private:
    bool Run(const QStringList& arguments, QString* output, QString* error);

    QTemporaryDir dir_;
    pid_t pid_ = 0;
};
