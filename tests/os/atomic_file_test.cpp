#include "os/atomic_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/folders.h"

using namespace Qt::StringLiterals;

// These tests run twice: as they are, and with a shim that refuses unnamed
// temporary files (O_TMPFILE), as vfat and many network shares do, so that
// the temporary files get names.

namespace {

// Whether the folder takes unnamed temporary files (under the shim it doesn't).
bool TakesUnnamedFiles(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

mode_t Permissions(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Tests run as root, where permission bits stop no write; a file size limit
// does, and makes the write itself fail halfway.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail with EFBIG instead of dying
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

class AtomicWrite : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const { return ::Entries(dir_.path()); }

    QTemporaryDir dir_;
};

void ExpectMessageFor(const QString& path, const QString& error) {
    const QString start = u"Не удалось записать файл «%1»: "_s.arg(QDir::toNativeSeparators(path));
    EXPECT_TRUE(error.startsWith(start)) << error.toStdString();
    EXPECT_GT(error.size(), start.size() + 2) << "no reason given: " << error.toStdString();
    EXPECT_TRUE(error.endsWith(u'.') && !error.endsWith(u".."_s)) << error.toStdString();
}

}  // namespace

TEST_F(AtomicWrite, WritesANewFile) {
    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), "new contents\n", &error))
        << error.toStdString();
    EXPECT_EQ(ReadAll(Path(u"sheet.json"_s)), "new contents\n");
    EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
}

TEST_F(AtomicWrite, ReplacesAnExistingFile) {
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), QByteArray(100000, 'o'), nullptr));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path(u"sheet.json"_s), "short", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Path(u"sheet.json"_s)), "short");
    EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
}

TEST_F(AtomicWrite, WritesEmptyContents) {
    ASSERT_TRUE(WriteFileAtomically(Path(u"empty"_s), QByteArray(), nullptr));
    EXPECT_TRUE(QFileInfo(Path(u"empty"_s)).isFile());
    EXPECT_EQ(QFileInfo(Path(u"empty"_s)).size(), 0);
}

TEST_F(AtomicWrite, RefusesTargetsItCannotWrite) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder"_s));
    ASSERT_TRUE(WriteFileAtomically(Path(u"plain.txt"_s), "plain", nullptr));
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
    const QStringList before =
        QDir(u"/dev"_s).entryList({u"full*"_s}, QDir::AllEntries | QDir::System);
    QString error;
    EXPECT_FALSE(WriteFileAtomically(path, "contents", &error));
    ExpectMessageFor(path, error);
    EXPECT_TRUE(error.contains(u"не обычный файл"_s)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_EQ(QDir(u"/dev"_s).entryList({u"full*"_s}, QDir::AllEntries | QDir::System), before);
}

TEST_F(AtomicWrite, KeepsTheExistingFileWhenWritingFails) {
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
        bool written = true;
        {
            const FileSizeLimit limit(4096);
            written = WriteFileAtomically(path, QByteArray(c.size, 'n'), &error);
        }
        EXPECT_FALSE(written);
        ExpectMessageFor(path, error);
        EXPECT_EQ(ReadAll(path), "old contents");
        EXPECT_EQ(Entries(), QStringList{u"sheet.json"_s});
    }
}

TEST_F(AtomicWrite, TwoStepsThroughTheDevice) {
    const QString path = Path(u"sheet.pdf"_s);
    {
        AtomicFile file(path);
        QString error;
        ASSERT_TRUE(file.Open(&error)) << error.toStdString();
        file.write("first ");
        file.write("second");
        // Not there before the commit. A named temporary file is the one thing
        // beside it; an unnamed one is nowhere to be seen.
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(file.TemporaryName().isEmpty(), TakesUnnamedFiles(dir_.path()));
        EXPECT_EQ(Entries(), file.TemporaryName().isEmpty()
                                 ? QStringList()
                                 : QStringList{QFileInfo(file.TemporaryName()).fileName()});
        ASSERT_TRUE(file.Commit(&error)) << error.toStdString();
    }
    EXPECT_EQ(ReadAll(path), "first second");

    // A writer that ignores a failed write still gets no damaged file, also
    // when its last write is the one the system cut short.
    const struct {
        const char* name;
        QByteArrayList writes;
    } cases[] = {
        {"refused after one cut short", {QByteArray(64 * 1024, 'x'), QByteArray(64 * 1024, 'y')}},
        {"the only write cut short", {QByteArray(64 * 1024, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtomicFile file(path);
        QString error;
        ASSERT_TRUE(file.Open(&error)) << error.toStdString();
        bool committed = true;
        {
            const FileSizeLimit limit(4096);
            for (const QByteArray& bytes : c.writes) file.write(bytes);
            committed = file.Commit(&error);
        }
        EXPECT_FALSE(committed);
        ExpectMessageFor(path, error);
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << error.toStdString();
        EXPECT_EQ(ReadAll(path), "first second");
        EXPECT_EQ(Entries(), QStringList{u"sheet.pdf"_s});
    }
}

// Whoever removes the temporary file on an interrupt learns each name before
// a file is there under it, and that it is gone once the file has its name:
// from the start where the file has a name throughout, at the end where an
// unnamed file replaces another.
TEST_F(AtomicWrite, TellsEachTemporaryNameBeforeItsFileIsThere) {
    const QString path = Path(u"sheet.pdf"_s);
    const bool unnamed = TakesUnnamedFiles(dir_.path());
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        if (existing) {
            ASSERT_TRUE(WriteFileAtomically(path, "old", nullptr));
        }
        struct Told {
            QString name;
            bool there;  // a file under the name when it was told
        };
        std::vector<Told> told;
        AtomicFile file(path);
        file.WatchNaming([&](const QString& name) {
            told.push_back({name, !name.isEmpty() && QFileInfo::exists(name)});
        });
        QString error;
        ASSERT_TRUE(file.Open(&error)) << error.toStdString();
        const QString named = file.TemporaryName();
        file.write("contents");
        ASSERT_TRUE(file.Commit(&error)) << error.toStdString();

        const bool namedOnce = !unnamed || existing;
        ASSERT_EQ(told.size(), namedOnce ? 2u : 0u);
        if (!namedOnce) continue;
        EXPECT_FALSE(told[0].name.isEmpty());
        EXPECT_FALSE(told[0].there) << told[0].name.toStdString();
        EXPECT_TRUE(told[0].name.startsWith(path + u'.')) << told[0].name.toStdString();
        if (!unnamed) {
            EXPECT_EQ(told[0].name, named);
        }
        EXPECT_TRUE(told[1].name.isEmpty()) << told[1].name.toStdString();
        EXPECT_EQ(ReadAll(path), "contents");
        EXPECT_EQ(Entries(), QStringList{u"sheet.pdf"_s});
    }
}

namespace {

// A watcher as the export's clean-up is: a signal removes the name last told.
char g_told[PATH_MAX];
volatile std::sig_atomic_t g_armed = 0;

void RemoveTold(int) {
    if (g_armed != 0) unlink(g_told);
}

}  // namespace

// A random name can be taken already: a signal that comes while it is tried
// waits until the name is withdrawn, and never removes the other file.
TEST_F(AtomicWrite, ASignalNeverRemovesTheFileOfANameAlreadyTaken) {
    const QString path = Path(u"sheet.pdf"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "old", nullptr));  // so that a name is tried either way
    struct sigaction action {
    }, before{};
    action.sa_handler = RemoveTold;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &before);
    QString taken;
    AtomicFile file(path);
    file.WatchNaming([&](const QString& name) {
        g_armed = 0;
        const QByteArray encoded = QFile::encodeName(name);
        std::memcpy(g_told, encoded.constData(), static_cast<std::size_t>(encoded.size()) + 1);
        g_armed = !name.isEmpty();
        if (name.isEmpty() || !taken.isEmpty()) return;
        taken = name;
        QFile other(name);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another's");
        other.close();
        raise(SIGTERM);
    });
    QString error;
    const bool written =
        file.Open(&error) && file.WriteAll("contents", &error) && file.Commit(&error);
    g_armed = 0;
    sigaction(SIGTERM, &before, nullptr);
    ASSERT_TRUE(written) << error.toStdString();
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_EQ(ReadAll(taken), "another's");
    EXPECT_EQ(ReadAll(path), "contents");
}

// The file keeps the permissions of the one it replaces; a new one gets what
// the umask leaves of read and write for all, as any new file.
TEST_F(AtomicWrite, KeepsThePermissionsOfTheFileItReplaces) {
    const QString path = Path(u"sheet.json"_s);
    ASSERT_TRUE(WriteFileAtomically(path, "first", nullptr));
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(Permissions(path), 0666 & ~mask);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "second", nullptr));
    EXPECT_EQ(Permissions(path), 0640u);
    EXPECT_EQ(ReadAll(path), "second");
}

// Through a symbolic link the file it points to is written and the link
// stays; a link to no file yet gets its file.
TEST_F(AtomicWrite, WritesThroughASymbolicLink) {
    ASSERT_TRUE(WriteFileAtomically(Path(u"real.json"_s), "old", nullptr));
    ASSERT_EQ(symlink("real.json", QFile::encodeName(Path(u"link.json"_s)).constData()), 0);
    ASSERT_EQ(symlink("later.json", QFile::encodeName(Path(u"dangling.json"_s)).constData()), 0);
    QString error;
    ASSERT_TRUE(WriteFileAtomically(Path(u"link.json"_s), "new", &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileAtomically(Path(u"dangling.json"_s), "made", &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path(u"link.json"_s)).isSymLink());
    EXPECT_TRUE(QFileInfo(Path(u"dangling.json"_s)).isSymLink());
    EXPECT_EQ(ReadAll(Path(u"real.json"_s)), "new");
    EXPECT_EQ(ReadAll(Path(u"later.json"_s)), "made");
    EXPECT_EQ(Entries(),
              (QStringList{u"dangling.json"_s, u"later.json"_s, u"link.json"_s, u"real.json"_s}));
}

// A name as long as the file system allows is written, new and over an older
// file, with room or none for a temporary name beside it; one byte longer is
// refused before anything is written.
TEST_F(AtomicWrite, NamesUpToTheFileSystemsLimit) {
    const auto limit =
        static_cast<qsizetype>(pathconf(QFile::encodeName(dir_.path()).constData(), _PC_NAME_MAX));
    ASSERT_GT(limit, 16);
    // Characters of so many bytes, then ASCII to the limit exactly.
    const auto nameOf = [limit](const QString& character, qsizetype bytes) {
        const QString end = u".json"_s;
        const qsizetype count = (limit - end.size()) / bytes;
        return character.repeated(count) + QString(limit - end.size() - count * bytes, u'x') + end;
    };
    const struct {
        const char* name;
        QString file;
    } cases[] = {
        {"ASCII", nameOf(u"a"_s, 1)},
        {"Cyrillic, two bytes each", nameOf(u"ж"_s, 2)},
        {"three bytes each", nameOf(u"€"_s, 3)},
        {"four bytes each, two UTF-16 units", nameOf(u"\U0001F600"_s, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QFile::encodeName(c.file).size(), limit);
        const QString path = Path(c.file);
        QString error;
        EXPECT_TRUE(WriteFileAtomically(path, "first", &error)) << error.toStdString();
        EXPECT_TRUE(WriteFileAtomically(path, "second", &error)) << error.toStdString();
        EXPECT_EQ(ReadAll(path), "second");
        EXPECT_EQ(Entries(), QStringList{c.file});
        ASSERT_TRUE(QFile::remove(path));
    }
    const QString tooLong = Path(QString(limit + 1, u'a'));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(tooLong, "contents", &error));
    ExpectMessageFor(tooLong, error);
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))))
        << error.toStdString();
    EXPECT_TRUE(Entries().isEmpty());
}
