/*
 * Runs the built program as a child process and follows it through its standard error. The
 * constructor prepares the environment, starts the program and reads until the listening line
 * yields the port. Errors drains the pipe into one growing text, which the constructor's search
 * and the tests share.
 */
#include "server/serving_program.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <signal.h>

using namespace Qt::StringLiterals;

ServingProgram::ServingProgram(const QStringList& arguments, const Environment& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    for (const QString& name :
         {u"HOME"_s, u"XDG_RUNTIME_DIR"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s})
        env.insert(name, home_.path());
    // Inserted last, so a caller's variable wins over those set or removed above.
    for (const auto& [name, value] : environment) env.insert(name, value);
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral(QUADCARDS_BIN),
                   QStringList{u"--serve"_s, u"127.0.0.1:0"_s} + arguments);
    // The slash after the digits keeps a half-read line from giving a cut port number.
    static const QRegularExpression listening(u"слушает http://127\\.0\\.0\\.1:([0-9]+)/"_s);
    // At most 300 waits of 100 ms, about 30 seconds, and fewer when the program ends early.
    for (int k = 0; k < 300 && !port_; ++k) {
        if (!process_.waitForReadyRead(100) && process_.state() == QProcess::NotRunning) break;
        const QRegularExpressionMatch match = listening.match(Errors());
        if (match.hasMatch()) port_ = match.captured(1).toInt();
    }
}

ServingProgram::~ServingProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

std::optional<int> ServingProgram::Stop(int signal) {
    if (process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit)
        return process_.exitCode();
    ::kill(static_cast<pid_t>(process_.processId()), signal);
    // Death by the signal itself counts as a crash, so a status comes back only if the program
    // exits on its own.
    if (!process_.waitForFinished(30000) || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

QString ServingProgram::Errors() {
    errors_ += QString::fromUtf8(process_.readAllStandardError());
    return errors_;
}
