/*
 * Tests that a file is written whole or not at all, through the single call WriteFileAtomically
 * and through the pair OpenFileAtomically and CommitFileAtomically around a QSaveFile. The fixture
 * gives each of its tests a fresh temporary folder, where the return value, the error text, the
 * bytes on disk and the folder listing are compared. Failures come from targets that cannot be
 * written and from a file size limit lowered for the length of one write.
 */
#include "sheet/atomic_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened yields a marker text instead of empty bytes, so a missing file
// never compares equal to an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

// Tests run as root, where permission bits stop no write; a file size limit
// does, and makes the write itself fail halfway.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so an instance should live only around the write
    // under test.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail with EFBIG instead of dying
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit changes. The hard limit stays as read, which lets the destructor
        // raise the soft one again without privileges.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler does: in the other order a write between the two
    // could still meet the low limit with SIGXFSZ at its default, which ends the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while another
    // instance is still in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

class AtomicFile : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Hidden and system entries are included so that a leftover temporary file or a pipe shows up
    // too. The list comes sorted by name, so two listings can be compared directly.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

// Expects the fixed opening with the path in native form, then a reason, then exactly one full
// stop. More than two characters must follow the opening, so a bare "." or "x." does not count as
// a reason.
void ExpectMessageFor(const QString& path, const QString& error) {
    const QString start = u"Не удалось записать файл «%1»: "_s.arg(QDir::toNativeSeparators(path));
    EXPECT_TRUE(error.startsWith(start)) << error.toStdString();
    EXPECT_GT(error.size(), start.size() + 2) << "no reason given: " << error.toStdString();
    EXPECT_TRUE(error.endsWith(u'.') && !error.endsWith(u".."_s)) << error.toStdString();
}

}  // namespace

TEST_F(AtomicFile, WritesANewFile) {
    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), "new contents\n", &error))
        << error.toStdString();
    EXPECT_EQ(ReadAll(Path(u"sheet.json"_s)), "new contents\n");
    EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
}

TEST_F(AtomicFile, ReplacesAnExistingFile) {
    // The old contents are far longer than the new five bytes, so any tail left from them would
    // show in the comparison. This call also covers a null error pointer.
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), QByteArray(100000, 'o'), nullptr));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), "short", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Path(u"sheet.json"_s)), "short");
    EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
}

TEST_F(AtomicFile, WritesEmptyContents) {
    // Empty contents are a success that creates a file of zero bytes, not a request to skip the
    // write.
    ASSERT_TRUE(WriteFileAtomically(Path(u"empty"_s), QByteArray(), nullptr));
    EXPECT_TRUE(QFileInfo(Path(u"empty"_s)).isFile());
    EXPECT_EQ(QFileInfo(Path(u"empty"_s)).size(), 0);
}

TEST_F(AtomicFile, RefusesTargetsItCannotWrite) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder"_s));
    ASSERT_TRUE(WriteFileAtomically(Path(u"plain.txt"_s), "plain", nullptr));
    // A pipe has no reader here, so an ordinary blocking open for writing would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path(u"pipe"_s)).constData(), 0600), 0);
    const QStringList before = Entries();

    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"under a missing folder", Path(u"no/such/sheet.json"_s)},
        {"under a plain file", Path(u"plain.txt/sheet.json"_s)},
        {"a folder", Path(u"folder"_s)},
        {"a pipe", Path(u"pipe"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "contents", &error));
        ExpectMessageFor(c.path, error);
    }
    // Nothing left behind, nothing replaced.
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadAll(Path(u"plain.txt"_s)), "plain");
    EXPECT_TRUE(QFileInfo(Path(u"folder"_s)).isDir());
    EXPECT_FALSE(QFileInfo(Path(u"pipe"_s)).isFile());
}

// Renaming over a device would replace the node itself, so a device target is
// refused and stays what it was.
TEST(AtomicFileDevice, RefusesADevice) {
    const QString path = u"/dev/full"_s;
    ASSERT_TRUE(QFileInfo::exists(path));
    // Only names starting with "full" are compared, since other entries of /dev may come and go
    // during the test. A temporary file named after the target would still match.
    const QStringList before =
        QDir(u"/dev"_s).entryList({u"full*"_s}, QDir::AllEntries | QDir::System);
    QString error;
    EXPECT_FALSE(WriteFileAtomically(path, "contents", &error));
    ExpectMessageFor(path, error);
    EXPECT_TRUE(error.contains(u"не обычный файл"_s)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_EQ(QDir(u"/dev"_s).entryList({u"full*"_s}, QDir::AllEntries | QDir::System), before);
}

TEST_F(AtomicFile, KeepsTheExistingFileWhenWritingFails) {
    // Large contents fail inside write(), small ones only when flushed at the end.
    const struct {
        const char* name;
        qsizetype size;
    } cases[] = {{"large", 1024 * 1024}, {"small", 8 * 1024}};
    const QString path = Path(u"sheet.json"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "old contents", nullptr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // Starts as true, so the check below passes only if the call really returned false.
        bool written = true;
        {
            // Both sizes exceed 4096 bytes, so neither can be written in full. The block ends the
            // limit before the checks read files and report.
            const FileSizeLimit limit(4096);
            written = WriteFileAtomically(path, QByteArray(c.size, 'n'), &error);
        }
        EXPECT_FALSE(written);
        ExpectMessageFor(path, error);
        EXPECT_EQ(ReadAll(path), "old contents");
        EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
    }
}

// The first block commits two writes as one file; the second fails over that file, which must keep
// the first block's bytes.
TEST_F(AtomicFile, TwoStepsThroughTheDevice) {
    const QString path = Path(u"sheet.pdf"_s);
    {
        QSaveFile file(path);
        QString error;
        ASSERT_TRUE(OpenFileAtomically(file, &error)) << error.toStdString();
        file.write("first ");
        file.write("second");
        // Not there before the commit.
        EXPECT_FALSE(QFileInfo::exists(path));
        ASSERT_TRUE(CommitFileAtomically(file, &error)) << error.toStdString();
    }
    EXPECT_EQ(ReadAll(path), "first second");

    // A writer that ignores a failed write still gets no damaged file.
    {
        QSaveFile file(path);
        QString error;
        ASSERT_TRUE(OpenFileAtomically(file, &error)) << error.toStdString();
        bool committed = true;
        {
            const FileSizeLimit limit(4096);
            // The results of both writes are dropped on purpose: QSaveFile remembers the error,
            // and the commit has to report it.
            file.write(QByteArray(64 * 1024, 'x'));
            file.write(QByteArray(64 * 1024, 'y'));
            committed = CommitFileAtomically(file, &error);
        }
        EXPECT_FALSE(committed);
        ExpectMessageFor(path, error);
    }
    EXPECT_EQ(ReadAll(path), "first second");
    EXPECT_EQ(Entries(), QStringList{u"sheet.pdf"_s});
}
