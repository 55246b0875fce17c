// Ctrl-C, SIGTERM and SIGHUP during a long export where the file system
// makes temporary files with names (vfat, some network shares; here an
// LD_PRELOAD shim refuses O_TMPFILE as they do): the temporary FILE.XXXXXX
// is removed, a file already at the target keeps its contents, and the
// shell sees the usual status 128 + the signal's number.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "common/folders.h"

using namespace Qt::StringLiterals;

namespace {

// The shims the program is started with, and the variables they read.
struct Shims {
    QStringList preload{QStringLiteral(QUADCARDS_NO_TMPFILE_SHIM)};
    std::vector<std::pair<QString, QString>> environment{};
};

// The program as a job of a shell with job control, which prints the job's
// process id and, once it ends, its status as $? gives it.
class ShellJob {
  public:
    ShellJob(const QStringList& arguments, const QString& home, const Shims& shims = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_NUMERIC", "LANG"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(name), home);
        env.insert(u"LD_PRELOAD"_s, shims.preload.join(u':'));
        for (const auto& [name, value] : shims.environment) env.insert(name, value);
        // A sanitized program wants its runtime first; the shim comes before it.
        env.insert(u"ASAN_OPTIONS"_s,
                   env.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        shell_.setProcessEnvironment(env);
        shell_.start(u"bash"_s, QStringList{u"-c"_s,
                                            u"set -m; \"$@\" & echo \"$!\"; wait \"$!\"; "
                                            "echo \"status $?\""_s,
                                            u"bash"_s, QStringLiteral(QUADCARDS_BIN)} +
                                    arguments);
        if (shell_.waitForReadyRead(30000)) pid_ = shell_.readLine().trimmed().toLongLong();
    }

    qint64 Pid() const { return pid_; }

    // The status the shell saw; -1 when it saw none.
    int Status() {
        shell_.waitForFinished(120000);
        const QByteArray out = shell_.readAll().trimmed();
        const qsizetype at = out.lastIndexOf("status ");
        return at < 0 ? -1 : out.mid(at + 7).toInt();
    }

  private:
    QProcess shell_;
    qint64 pid_ = 0;
};

}  // namespace

// The signal, whether a file is there already, and the export's option.
using InterruptCase = std::tuple<int, bool, const char*>;
class Interrupt : public testing::TestWithParam<InterruptCase> {};

TEST_P(Interrupt, RemovesTheTemporaryFileAndEndsAsTheSignalWould) {
    const auto [signal, existing, format] = GetParam();
    const ExportFolders folders(u"stick"_s);
    ASSERT_TRUE(folders.Made());
    const QString& folder = folders.folder;
    const QString name = u"класс."_s + QLatin1String(format);
    const QString target = folders.File(name);
    if (existing) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old contents") == 12);
    }
    const QStringList before = Entries(folder);

    ShellJob job({u"--"_s + QLatin1String(format), target, u"--sheets"_s, u"1000"_s}, folders.home);
    ASSERT_GT(job.Pid(), 0);
    // The named temporary file shows that the shim did its work.
    QElapsedTimer clock;
    clock.start();
    bool temporary = false;
    while (!temporary && clock.elapsed() < 60000) {
        for (const QString& entry : Entries(folder))
            temporary = temporary || entry.startsWith(name + u'.');
        if (!temporary) QThread::msleep(2);
    }
    ASSERT_TRUE(temporary) << "no temporary file appeared: "
                           << Entries(folder).join(u' ').toStdString();
    ASSERT_EQ(kill(static_cast<pid_t>(job.Pid()), signal), 0);

    EXPECT_EQ(job.Status(), 128 + signal);
    EXPECT_EQ(Entries(folder), before);
    if (existing) {
        EXPECT_EQ(ReadAll(target), "old contents");
    }
}

std::string CaseName(const testing::TestParamInfo<InterruptCase>& param) {
    const auto [signal, existing, format] = param.param;
    const char* name = signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
    return std::string(format) + "_" + name + (existing ? "_OverAnExistingFile" : "_NewFile");
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupt,
                         testing::Combine(testing::Values(SIGINT, SIGTERM, SIGHUP), testing::Bool(),
                                          testing::Values("pdf", "odt")),
                         CaseName);

// Left alone, the same export under the shim completes through its named
// temporary file, new and over an older file, also for a name that leaves
// no room for the temporary file's usual seven more bytes (254 of 255).
TEST(InterruptShim, AnExportLeftAloneCompletes) {
    const ExportFolders folders(u"stick"_s);
    ASSERT_TRUE(folders.Made());
    for (const QString& name : {u"класс.pdf"_s, QString(125, u'к') + u".pdf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString target = folders.File(name);
        for (const char* round : {"new", "over the older file"}) {
            SCOPED_TRACE(round);
            ShellJob job({u"--pdf"_s, target}, folders.home);
            EXPECT_EQ(job.Status(), 0);
            EXPECT_TRUE(ReadAll(target).startsWith("%PDF-"));
            EXPECT_EQ(Entries(folders.folder), QStringList{name});
        }
        ASSERT_TRUE(QFile::remove(target));
    }
}

// Where the temporary file takes a name beside the target: from the start
// where the system has no unnamed files, or, where it has them, only at the
// end, to replace a file already at the target.
enum class Naming { FromTheStartNewFile, FromTheStartOverAFile, AtTheEndOverAFile };

using RenameCase = std::tuple<int, Naming, const char*>;
class InterruptAtRename : public testing::TestWithParam<RenameCase> {};

// The signal lands when the temporary file has its name and is about to take
// the target's: the named file is removed all the same.
TEST_P(InterruptAtRename, RemovesTheNamedTemporaryFile) {
    const auto [signal, naming, format] = GetParam();
    const ExportFolders folders(u"stick"_s);
    ASSERT_TRUE(folders.Made());
    const QString target = folders.File(u"класс."_s + QLatin1String(format));
    const bool existing = naming != Naming::FromTheStartNewFile;
    if (existing) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old contents") == 12);
    }
    const QStringList before = Entries(folders.folder);
    Shims shims{.preload = {QStringLiteral(QUADCARDS_SIGNAL_AT_RENAME_SHIM)},
                .environment = {{u"QUADCARDS_RENAME_TARGET"_s, target},
                                {u"QUADCARDS_RENAME_SIGNAL"_s, QString::number(signal)}}};
    if (naming != Naming::AtTheEndOverAFile)
        shims.preload.prepend(QStringLiteral(QUADCARDS_NO_TMPFILE_SHIM));

    ShellJob job({u"--"_s + QLatin1String(format), target}, folders.home, shims);
    EXPECT_EQ(job.Status(), 128 + signal);
    EXPECT_EQ(Entries(folders.folder), before);
    if (existing) {
        EXPECT_EQ(ReadAll(target), "old contents");
    }
}

std::string RenameCaseName(const testing::TestParamInfo<RenameCase>& param) {
    const auto [signal, naming, format] = param.param;
    const char* name = signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
    const char* place = naming == Naming::FromTheStartNewFile     ? "NamedFromTheStart_NewFile"
                        : naming == Naming::FromTheStartOverAFile ? "NamedFromTheStart_OverAFile"
                                                                  : "NamedAtTheEnd_OverAFile";
    return std::string(format) + "_" + name + "_" + place;
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptAtRename,
                         testing::Combine(testing::Values(SIGINT, SIGTERM, SIGHUP),
                                          testing::Values(Naming::FromTheStartNewFile,
                                                          Naming::FromTheStartOverAFile,
                                                          Naming::AtTheEndOverAFile),
                                          testing::Values("pdf", "odt")),
                         RenameCaseName);
