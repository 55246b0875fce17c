#pragma once

#include <QString>

// Ctrl-C, SIGTERM or SIGHUP during an export must not leave a temporary
// FILE.XXXXXX beside the target, as they would where the file system makes
// temporary files with names (vfat, some network shares). While an object
// lives, such a signal removes the armed file and then ends the program as
// the signal would have: the shell sees 128 + the signal's number.
class InterruptCleanup {
  public:
    // Holds the signals back until Arm, so that none can come between the
    // temporary file's making and its arming.
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // From now on a signal removes the file (none when empty), and signals
    // come through again.
    void Arm(const QString& temporaryFile);
    // Once the file has its final name there is nothing to remove.
    void Disarm();
};
