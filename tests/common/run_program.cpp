/*
 * Starts the program as a child process and waits for it, giving back its exit code and output.
 * The child's environment is layered: the system's, less display and locale variables, then home
 * folders, then the caller's variables, and last the caller's removals, so a later layer wins.
 */
#include "common/run_program.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

ProgramRun RunQuadcards(const QStringList& arguments, const RunOptions& options) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Qt warns on standard error when a session has no runtime folder; the
    // rest keeps the program, and the fonts' cache, out of the user's files.
    static const QTemporaryDir ownHome;
    const QString home = options.home.isEmpty() ? ownHome.path() : options.home;
    for (const char* name :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        env.insert(QString::fromLatin1(name), home);
    for (const auto& [name, value] : options.environment) env.insert(name, value);
    for (const QString& name : options.unset) env.remove(name);

    QProcess process;
    process.setProcessEnvironment(env);
    if (options.inChild) process.setChildProcessModifier(options.inChild);
    if (!options.standardOutputFile.isEmpty())
        process.setStandardOutputFile(options.standardOutputFile);
    process.start(QStringLiteral(QUADCARDS_BIN), arguments);
    if (!process.waitForFinished(120000)) process.kill();
    // Waits again so that a killed child has ended before its status and output are read; after a
    // normal end it returns at once.
    process.waitForFinished();
    // A program that failed to start still has NormalExit and code 0 in QProcess, so without the
    // second check it would pass for a success.
    const bool exited =
        process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
