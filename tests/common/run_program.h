#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Variables to set in the program's environment, in this order.
using Environment = std::vector<std::pair<QString, QString>>;

struct RunOptions {
    // Set over the clean environment, so they may replace what it puts in.
    Environment environment{};
    // HOME and the XDG folders; empty: a temporary folder of this process.
    QString home{};
    // Runs in the child before the program starts (QProcess's child modifier).
    std::function<void()> inChild{};
    // Where standard output goes instead of ProgramRun::out.
    QString standardOutputFile{};
    // Taken away from the environment once the rest is set.
    QStringList unset{};
};

struct ProgramRun {
    int status = -1;  // the exit code; -1 for a crash or a run stopped after two minutes
    QByteArray out;
    QString err;
};

// Runs the program as a user would from a shell with no display: no display
// or platform variables, no locale variables but those given, and a home and
// runtime folder that are not the user's.
ProgramRun RunQuadcards(const QStringList& arguments, const RunOptions& options = {});
