#pragma once

// The built program serving on a free port of loopback, as a system
// service would run it: no display, a home of its own.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include "common/run_program.h"

class ServingProgram {
  public:
    // Starts `quadcards --serve 127.0.0.1:0` with the extra arguments, and
    // the variables set over this process's environment, and waits, a while
    // at most, for the line that says where it listens.
    explicit ServingProgram(const QStringList& arguments = {}, const Environment& environment = {});
    ~ServingProgram();
    ServingProgram(const ServingProgram&) = delete;
    ServingProgram& operator=(const ServingProgram&) = delete;

    // The port it listens on; none when it did not start.
    std::optional<int> Port() const { return port_; }
    // Sends it the signal and waits, a while at most, for its end: its exit
    // status, or none when it crashed or did not end.
    std::optional<int> Stop(int signal);
    // What it wrote on standard error so far.
    QString Errors();

  private:
    QTemporaryDir home_;
    QProcess process_;
    QString errors_;
    std::optional<int> port_;
};
