/*
 * Drives the server through a shell script and signals: Run() calls the script with a subcommand
 * and the server's folder, and Start() then takes the PID from the cupsd.pid file there. Stop(),
 * Freeze() and Thaw() signal that PID directly, so they do nothing while pid_ is 0. Queue(),
 * LastJob() and WaitForJob() go back through the script and need a started server that is not
 * frozen.
 */
#include "private_cupsd.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <unistd.h>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Filters run as user lp and must pass every folder above the server's, so
// it lies directly under /tmp, whatever TMPDIR says.
QString FolderTemplate() {
    return u"/tmp/quadcards-cups-XXXXXX"_s;
}

// False also when the program cannot be started at all, since waitForFinished() then fails; so
// this serves as a test for an installed tool.
bool Succeeds(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Gone, or a zombie that nobody has reaped yet.
bool Ended(pid_t pid) {
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    // The name in parentheses may itself hold spaces or a ')', so the last one counts. In "812
    // (cupsd) Z 1" it is at 10 and the state letter two further, at 12.
    const qsizetype nameEnd = text.lastIndexOf(')');
    return nameEnd < 0 || text.mid(nameEnd + 2, 1) == "Z";
}

}  // namespace

QString PrivateCupsd::WhyNot() {
    if (geteuid() != 0) return u"not root: cups-pdf runs only under a cupsd started as root"_s;
    if (!QFileInfo(u"/usr/sbin/cupsd"_s).isExecutable())
        return u"cupsd is not installed (package cups)"_s;
    if (!QFileInfo::exists(u"/usr/lib/cups/backend/cups-pdf"_s))
        return u"cups-pdf is not installed (package printer-driver-cups-pdf)"_s;
    if (!QFileInfo::exists(u"/etc/cups"_s))
        return u"no /etc/cups to lay cups-pdf's settings over"_s;
    if (!Succeeds(u"unshare"_s, {u"-m"_s, u"--propagation"_s, u"private"_s, u"true"_s}))
        return u"no mount namespace of its own (unshare -m) for cups-pdf's settings"_s;
    if (!Succeeds(u"pdftotext"_s, {u"-v"_s}))
        return u"pdftotext and pdfinfo (poppler-utils) are not installed"_s;
    return {};
}

PrivateCupsd::PrivateCupsd() : dir_(FolderTemplate()) {}

PrivateCupsd::~PrivateCupsd() {
    Stop();
}

bool PrivateCupsd::Run(const QStringList& arguments, QString* output, QString* error) {
    QProcess process;
    process.start(QStringLiteral(PRIVATE_CUPSD_SCRIPT), arguments);
    const bool finished = process.waitForFinished(60000);
    if (output != nullptr) *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // The script's own complaint goes to the caller; LastJob() passes null and reports failure by
    // its -1.
    if (error != nullptr)
        *error = u"private_cupsd.sh %1: %2"_s.arg(
            arguments.join(u' '), QString::fromUtf8(process.readAllStandardError()));
    return false;
}

bool PrivateCupsd::Start(QString* error) {
    if (pid_ > 0 && !Ended(pid_)) return true;
    if (!dir_.isValid()) {
        *error = u"no folder for the server: "_s + dir_.errorString();
        return false;
    }
    const bool started = Run({u"start"_s, dir_.path()}, nullptr, error);
    QFile pidFile(dir_.filePath(u"cupsd.pid"_s));
    // Read even when the script failed, so that Stop() can still end a server that had written its
    // PID.
    if (pidFile.open(QIODevice::ReadOnly)) pid_ = pidFile.readAll().trimmed().toInt();
    return started;
}

void PrivateCupsd::Stop() {
    if (pid_ <= 0) return;
    // A process held by SIGSTOP would not act on SIGTERM until continued, and the wait below would
    // run out.
    Thaw();
    ::kill(pid_, SIGTERM);
    // cupsd ends within one or two seconds; its parent, the script, has gone.
    const bool ended = QTest::qWaitFor([this] { return Ended(pid_); }, 5000);
    if (!ended) ::kill(pid_, SIGKILL);
    pid_ = 0;
}

void PrivateCupsd::Freeze() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PrivateCupsd::Thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

bool PrivateCupsd::Queue(const QString& command, QString* error) {
    return Run({u"queue"_s, dir_.path(), command}, nullptr, error);
}

int PrivateCupsd::LastJob() {
    QString output;
    return Run({u"last-job"_s, dir_.path()}, &output, nullptr) ? output.toInt() : -1;
}

QString PrivateCupsd::WaitForJob(int job, QString* error) {
    QString pdf;
    if (!Run({u"wait"_s, dir_.path(), QString::number(job), u"30"_s}, &pdf, error)) return {};
    return pdf;
}
