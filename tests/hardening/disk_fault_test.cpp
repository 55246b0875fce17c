// Writing files while the disk fails underneath: a full disk, a file size
// limit, a folder the user may not write to, a device as the target. Each
// write must fail with a message naming the file and the reason, leave no
// partial or temporary file, and keep a file already there byte for byte.
//
// Tests run as root, where permission bits stop no write, so every fault is
// one that really stops root: a small tmpfs filled up, RLIMIT_FSIZE, and a
// tmpfs mounted read-only (the mounts in a mount namespace of this process
// only). A user without that namespace meets a folder without write
// permission instead. Each write happens in a child process, which takes the
// fault with it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/fill_shown.h"
#include "common/folders.h"
#include "common/run_program.h"
#include "generator/settings.h"
#include "os/atomic_file.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/page_painter.h"
#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;

namespace {

// Set by main: whether this process has a mount namespace of its own, in
// which it may mount a small tmpfs without touching the machine's mounts.
bool g_ownMounts = false;

// What a full disk and a size limit leave room for: enough that a write gets
// going before it fails, so there is a partial temporary file to clean up,
// and less than a one-page PDF (about 9 KB).
constexpr qint64 kRoomBytes = 4096;

enum class Fault { FullDisk, FileSizeLimit, NoWritePermission };
enum class Writer { Program, ProgramOdt, ProgramLargeOdt, AtomicFile, SheetPdf };

const char* FaultName(Fault f) {
    switch (f) {
        case Fault::FullDisk:
            return "FullDisk";
        case Fault::FileSizeLimit:
            return "FileSizeLimit";
        case Fault::NoWritePermission:
            return "NoWritePermission";
    }
    return "?";
}

const char* WriterName(Writer w) {
    switch (w) {
        case Writer::Program:
            return "Program";
        case Writer::ProgramOdt:
            return "ProgramOdt";
        case Writer::ProgramLargeOdt:
            return "ProgramLargeOdt";
        case Writer::AtomicFile:
            return "AtomicFile";
        case Writer::SheetPdf:
            return "SheetPdf";
    }
    return "?";
}

// For the test names CTest shows.
void PrintTo(Fault f, std::ostream* out) {
    *out << FaultName(f);
}
void PrintTo(Writer w, std::ostream* out) {
    *out << WriterName(w);
}

bool IsProgram(Writer w) {
    return w == Writer::Program || w == Writer::ProgramOdt || w == Writer::ProgramLargeOdt;
}

// A file size limit of room bytes, as `ulimit -f` sets it. A write past it
// fails with EFBIG only where SIGXFSZ is ignored: the program ignores it
// itself, so it gets the signal's default here, as from a shell; writers in
// this process are the library, whose callers ignore it as the program does.
void LimitFileSize(qint64 room, Writer writer) {
    const bool program = IsProgram(writer);
    std::signal(SIGXFSZ, program ? SIG_DFL : SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(room);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(99);
}

// Runs in the child between fork and the write (or exec): only calls that
// are safe there. The other faults are in place before the child starts.
void TakeFault(Fault fault, Writer writer) {
    if (fault == Fault::FileSizeLimit) LimitFileSize(kRoomBytes, writer);
}

struct Outcome {
    int status = -1;  // 0 written, 1 failed, anything else a crash or a broken harness
    QString message;  // the function's error, or the program's standard error
    QByteArray out;   // the program's standard output
};

// Calls write in a forked child after the fault; its status and message come
// back through a pipe. _exit skips the leak check of a child that was cut
// off mid-run on purpose.
Outcome InChild(const std::function<void()>& fault, const std::function<bool(QString*)>& write) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        fault();
        QString error;
        const bool ok = write(&error);
        const QByteArray bytes = error.toUtf8();
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::write(fds[1], bytes.constData() + sent,
                                      static_cast<std::size_t>(bytes.size() - sent));
            if (n <= 0) _exit(98);
            sent += n;
        }
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<qsizetype>(n));
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(bytes), {}};
}

// The program as a user runs it from a shell, with no display.
Outcome RunProgram(const QStringList& arguments, const std::function<void()>& fault,
                   const QString& home, const QString& stdoutFile = {}) {
    const ProgramRun run = RunQuadcards(arguments, {.environment = {{u"LC_ALL"_s, u"C.UTF-8"_s}},
                                                    .home = home,
                                                    .inChild = fault,
                                                    .standardOutputFile = stdoutFile});
    return {run.status, run.err, run.out};
}

// The first sheet of a fresh start, as its one page prints.
ClassSet FilledSheetPages() {
    return *MakeClassSet({}, ",");
}

// A document of several sheets: larger than the room any fault leaves.
QByteArray LargeJson() {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    std::vector<SheetRecord> records;
    for (int k = 0; k < 12; ++k) {
        FillShown(sheet, settings, draw, ",");
        records.push_back(sheet.Record());
    }
    return SheetsToJson(records);
}

// An older file without a repeating pattern, so that any change to it shows.
QByteArray OldContents() {
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 251));
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// "Не удалось записать файл «PATH»: REASON." as one whole line; reason is a
// pattern.
QRegularExpression MessageLine(const QString& path, const QString& reason) {
    return QRegularExpression(u"^(quadcards: )?Не удалось записать файл «"_s +
                                  QRegularExpression::escape(QDir::toNativeSeparators(path)) +
                                  u"»: "_s + reason + u"\\.$"_s,
                              QRegularExpression::MultilineOption);
}

using Case = std::tuple<Fault, Writer, bool>;

class DiskFault : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folders_.Made());
        const auto [fault, writer, existing] = GetParam();
        const bool odt = writer == Writer::ProgramOdt || writer == Writer::ProgramLargeOdt;
        path_ = folders_.File(writer == Writer::AtomicFile ? u"лист.json"_s
                              : odt                        ? u"карточки.odt"_s
                                                           : u"карточки.pdf"_s);

        // Permission bits stop anyone but root, and root a read-only disk.
        const bool readOnlyDisk = fault == Fault::NoWritePermission && geteuid() == 0;
        if (fault == Fault::FullDisk || readOnlyDisk) {
            if (!g_ownMounts) {
                GTEST_SKIP() << "a full or read-only disk needs a mount namespace of its own "
                                "(root with CAP_SYS_ADMIN); this process could not make one";
            }
            ASSERT_NO_FATAL_FAILURE(MountSmallDisk());
        }
        if (existing) {
            ASSERT_TRUE(WriteFile(path_, OldContents()));
        }
        switch (fault) {
            case Fault::FullDisk:
                ASSERT_NO_FATAL_FAILURE(FillUp());
                refusal_ = ENOSPC;
                break;
            case Fault::FileSizeLimit:
                refusal_ = EFBIG;
                break;
            case Fault::NoWritePermission:
                if (readOnlyDisk) {
                    ASSERT_EQ(mount(nullptr, QFile::encodeName(folders_.folder).constData(),
                                    nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                              0)
                        << std::strerror(errno);
                    refusal_ = EROFS;
                } else {
                    ASSERT_EQ(chmod(QFile::encodeName(folders_.folder).constData(), 0555), 0);
                    refusal_ = EACCES;
                }
                break;
        }
        before_ = Entries(folders_.folder);
    }

    void TearDown() override {
        if (mounted_) umount2(QFile::encodeName(folders_.folder).constData(), MNT_DETACH);
        chmod(QFile::encodeName(folders_.folder).constData(), 0755);
    }

    // A small tmpfs over the folder, seen by this process and its children only.
    void MountSmallDisk() {
        ASSERT_EQ(mount("tmpfs", QFile::encodeName(folders_.folder).constData(), "tmpfs", 0,
                        "size=128k,mode=0755"),
                  0)
            << std::strerror(errno);
        mounted_ = true;
    }

    // Leaves kRoomBytes free on the small disk.
    void FillUp() {
        struct statvfs fs {};
        ASSERT_EQ(statvfs(QFile::encodeName(folders_.folder).constData(), &fs), 0);
        const auto free = static_cast<qint64>(fs.f_bavail * fs.f_bsize);
        ASSERT_GT(free, kRoomBytes);
        ASSERT_TRUE(WriteFile(QDir(folders_.folder).filePath(u"filler"_s),
                              QByteArray(static_cast<qsizetype>(free - kRoomBytes), 'f')));
    }

    Outcome Write() {
        const auto [fault, writer, existing] = GetParam();
        const auto takeFault = [fault = fault, writer = writer] { TakeFault(fault, writer); };
        switch (writer) {
            case Writer::Program:
                return RunProgram({u"--pdf"_s, path_, u"--sheets"_s, u"3"_s}, takeFault,
                                  folders_.home);
            case Writer::ProgramOdt:  // a document larger than the room any fault leaves
                return RunProgram({u"--odt"_s, path_, u"--sheets"_s, u"20"_s}, takeFault,
                                  folders_.home);
            // Larger than the file's write buffer too, so written in one go,
            // which the system cuts short rather than refuses.
            case Writer::ProgramLargeOdt:
                return RunProgram({u"--odt"_s, path_, u"--sheets"_s, u"100"_s}, takeFault,
                                  folders_.home);
            case Writer::AtomicFile: {
                const QByteArray bytes = LargeJson();
                EXPECT_GT(bytes.size(), kRoomBytes);
                return InChild(takeFault, [&](QString* error) {
                    return WriteFileAtomically(path_, bytes, error);
                });
            }
            case Writer::SheetPdf: {
                const ClassSet sheet = FilledSheetPages();
                return InChild(takeFault, [&](QString* error) {
                    return WritePagesPdf(path_, sheet, PageOrientation::Portrait, error);
                });
            }
        }
        return {};
    }

    ExportFolders folders_{u"place"_s};
    QString path_;
    QStringList before_;
    int refusal_ = 0;  // the errno the fault gives
    bool mounted_ = false;
};

TEST_P(DiskFault, FailsWithTheReasonAndLeavesTheFolderAsItWas) {
    const auto [fault, writer, existing] = GetParam();
    const Outcome run = Write();
    EXPECT_EQ(run.status, 1) << run.message.toStdString();
    // The reason is the system's, over an existing file too.
    const QString reason = QRegularExpression::escape(qt_error_string(refusal_));
    EXPECT_TRUE(run.message.contains(MessageLine(path_, reason)))
        << "message: " << run.message.toStdString();
    if (IsProgram(writer)) {
        EXPECT_TRUE(run.out.isEmpty());
        // One line, and nothing else on standard error.
        EXPECT_EQ(run.message.count(u'\n'), 1) << run.message.toStdString();
    }
    // No temporary file left, nothing new, nothing gone.
    EXPECT_EQ(Entries(folders_.folder), before_);
    if (existing) {
        EXPECT_TRUE(ReadAll(path_) == OldContents()) << "the older file changed";
    } else {
        EXPECT_FALSE(QFileInfo::exists(path_));
    }
}

std::string CaseName(const testing::TestParamInfo<Case>& param) {
    const auto [fault, writer, existing] = param.param;
    return std::string(FaultName(fault)) + "_" + WriterName(writer) +
           (existing ? "_OverAnExistingFile" : "_NewFile");
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFault,
                         testing::Combine(testing::Values(Fault::FullDisk, Fault::FileSizeLimit,
                                                          Fault::NoWritePermission),
                                          testing::Values(Writer::Program, Writer::ProgramOdt,
                                                          Writer::ProgramLargeOdt,
                                                          Writer::AtomicFile, Writer::SheetPdf),
                                          testing::Bool()),
                         CaseName);

// Wherever the disk fills up or the size limit stops the PDF, part-way
// through a page or between pages, the message gives the system's reason,
// never Qt's "Unknown error", and no temporary file is left.
TEST(PartWay, TheSystemsReasonWhereverTheWriteStops) {
    const ExportFolders folders(u"place"_s);
    ASSERT_TRUE(folders.Made());
    const QString& folder = folders.folder;
    const QString& home = folders.home;
    const QString path = folders.File(u"класс.pdf"_s);
    const QStringList arguments{u"--pdf"_s, path, u"--sheets"_s, u"30"_s};
    for (const qint64 room : {8 << 10, 16 << 10, 24 << 10, 40 << 10, 56 << 10}) {
        SCOPED_TRACE(room);
        const Outcome limited = RunProgram(
            arguments, [room] { LimitFileSize(room, Writer::Program); }, home);
        EXPECT_EQ(limited.status, 1) << limited.message.toStdString();
        EXPECT_TRUE(limited.message.contains(
            MessageLine(path, QRegularExpression::escape(qt_error_string(EFBIG)))))
            << limited.message.toStdString();
        EXPECT_TRUE(Entries(folder).isEmpty()) << Entries(folder).join(u' ').toStdString();
        if (!g_ownMounts) continue;  // a full disk needs a mount of its own
        const QByteArray options = "size=" + QByteArray::number(room) + ",mode=0755";
        ASSERT_EQ(
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()),
            0)
            << std::strerror(errno);
        const Outcome full = RunProgram(
            arguments, [] {}, home);
        EXPECT_EQ(full.status, 1) << full.message.toStdString();
        EXPECT_TRUE(full.message.contains(
            MessageLine(path, QRegularExpression::escape(qt_error_string(ENOSPC)))))
            << full.message.toStdString();
        EXPECT_TRUE(Entries(folder).isEmpty()) << Entries(folder).join(u' ').toStdString();
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
}

// /dev/full takes no file: renaming over it would replace the device, so it is
// refused before anything is written, and as standard output every write to
// it fails.
TEST(DeviceTarget, DevFullIsRefusedAndStaysADevice) {
    const QString device = u"/dev/full"_s;
    ASSERT_TRUE(QFileInfo(device).exists());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const auto noFault = [] {};
    const auto devEntries = [] {
        return QDir(u"/dev"_s).entryList({u"*full*"_s},
                                         QDir::AllEntries | QDir::System | QDir::Hidden);
    };
    const QStringList devBefore = devEntries();
    const ClassSet sheet = FilledSheetPages();
    const QString notAFile = u"это не обычный файл"_s;

    const struct {
        const char* name;
        std::function<Outcome()> write;
        QString says;
    } cases[] = {
        {"--pdf /dev/full",
         [&] {
             return RunProgram({u"--pdf"_s, device}, noFault, home.path());
         },
         notAFile},
        {"atomic file",
         [&] {
             return InChild(noFault, [&](QString* error) {
                 return WriteFileAtomically(device, "{}\n", error);
             });
         },
         notAFile},
        {"sheet PDF",
         [&] {
             return InChild(noFault, [&](QString* error) {
                 return WritePagesPdf(device, sheet, PageOrientation::Portrait, error);
             });
         },
         notAFile},
        {"--json > /dev/full",
         [&] { return RunProgram({u"--json"_s}, noFault, home.path(), device); },
         u"quadcards: Не удалось записать JSON на стандартный вывод: %1.\n"_s.arg(
             qt_error_string(ENOSPC))},
        // Larger than the stream's write buffer: refused in one write, whose
        // reason is the one given.
        {"--odt - > /dev/full",
         [&] {
             return RunProgram({u"--odt"_s, u"-"_s, u"--sheets"_s, u"100"_s}, noFault, home.path(),
                               device);
         },
         u"quadcards: Не удалось записать ODT на стандартный вывод: %1.\n"_s.arg(
             qt_error_string(ENOSPC))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = c.write();
        EXPECT_EQ(run.status, 1) << run.message.toStdString();
        EXPECT_TRUE(run.message.contains(c.says)) << run.message.toStdString();
        EXPECT_LE(run.message.count(u'\n'), 1) << run.message.toStdString();
        struct stat st {};
        ASSERT_EQ(stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    EXPECT_EQ(devEntries(), devBefore);
}

}  // namespace

int main(int argc, char** argv) {
    // Still one thread here, as unshare needs; the new namespace's mounts
    // stay private, and vanish with the process.
    g_ownMounts = unshare(CLONE_NEWNS) == 0 &&
                  mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
