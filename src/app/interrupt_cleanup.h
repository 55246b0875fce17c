#pragma once

#include <QString>

// Ctrl-C, SIGTERM or SIGHUP during an export must not leave a temporary
// FILE.XXXXXX beside the target, as they would where the file system makes
// temporary files with names (vfat, some network shares), or where a file
// already at the target is replaced. While an object lives, such a signal
// removes the armed file and then ends the program as the signal would
// have: the shell sees 128 + the signal's number.
class InterruptCleanup {
  public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // From now on a signal removes the file of this name (none when empty).
    // Armed with a name before a file is made under it, as AtomicFile tells
    // the names, there is no moment at which the file is there and a signal
    // would leave it.
    void Arm(const QString& temporaryFile);
};
