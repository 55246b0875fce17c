// --pdf into streams: "-" is standard output; /dev/stdout, /dev/fd/N and
// /proc/self/fd/N are written in place, so that a shell's ">> app.log"
// keeps the log. A symbolic link that loops is refused with the system's
// reason, and the link stays.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/pdf_file.h"
#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the program with its PDF sent to standard output, to an inherited descriptor or to a
// looping link, then checks the exit status, the message and what is left on disk. Quadcards fixes
// the locale for each run, while the other helpers judge the PDF's two ends and take the inode and
// folder listing that show whether a file was replaced or left behind.
ProgramRun Quadcards(const QStringList& arguments, const RunOptions& extra = {}) {
    RunOptions options = extra;
    options.environment.emplace_back(u"LC_ALL"_s, u"C.UTF-8"_s);
    return RunQuadcards(arguments, options);
}

bool IsWholePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

ino_t Inode(const QString& path) {
    // lstat does not follow a symbolic link, so this is the inode of the entry itself; 0 stands
    // for a failed lookup.
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList Entries(const QString& folder) {
    // QDir::System is what makes broken links appear in the list, looping ones among them; Hidden
    // brings in dot files.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace

TEST(StreamExport, DashWritesThePdfToStandardOutput) {
    const ProgramRun one = Quadcards({u"--pdf"_s, u"-"_s});
    EXPECT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_TRUE(one.err.isEmpty()) << one.err.toStdString();
    EXPECT_TRUE(IsWholePdf(one.out)) << one.out.left(40).toStdString();
    const ProgramRun three = Quadcards({u"--pdf"_s, u"-"_s, u"--sheets"_s, u"3"_s});
    EXPECT_EQ(three.status, 0) << three.err.toStdString();
    EXPECT_TRUE(IsWholePdf(three.out));
    // The newline in the pattern keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(one.out.count("/Type /Page\n"), 1);
    EXPECT_EQ(three.out.count("/Type /Page\n"), 3);
}

// The stream is opened for appending on the log, as a shell does for ">>":
// the log keeps what it held, the PDF follows, and it is the same file.
TEST(StreamExport, DescriptorPathsWriteIntoTheStreamInPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(u"app.log"_s);
    const QByteArray logName = QFile::encodeName(log);
    const struct {
        const char* path;
        int descriptor;
    } cases[] = {
        {"/dev/stdout", 1}, {"/dev/fd/1", 1},       {"/proc/self/fd/1", 1},
        {"/dev/fd/3", 3},   {"/proc/self/fd/3", 3}, {"/dev//stdout", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QFile file(log);
        // WriteOnly truncates, so each case starts again from these 9 bytes, whatever the previous
        // one appended.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("log line\n") == 9);
        file.close();
        const ino_t inode = Inode(log);
        const int descriptor = c.descriptor;
        const ProgramRun run =
            Quadcards({u"--pdf"_s, QString::fromLatin1(c.path)}, {.inChild = [logName, descriptor] {
                          const int fd = open(logName.constData(), O_WRONLY | O_APPEND);
                          // A failure here ends the child with 97, which the status check below
                          // reports, instead of running the program on the wrong stream.
                          if (fd < 0 || dup2(fd, descriptor) < 0) _exit(97);
                          // When open already returned the wanted number, such as 3 for /dev/fd/3,
                          // closing it would take away the very stream under test.
                          if (fd != descriptor) close(fd);
                      }});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QByteArray contents = Read(log);
        EXPECT_TRUE(contents.startsWith("log line\n%PDF-")) << contents.left(30).toStdString();
        // Skips the 9 bytes of "log line\n", so the rest must be one PDF from header to end mark.
        EXPECT_TRUE(IsWholePdf(contents.mid(9)));
        EXPECT_EQ(Inode(log), inode) << "the log was replaced";
        EXPECT_EQ(Entries(dir.path()), QStringList{u"app.log"_s});
    }
}

TEST(StreamExport, AFailedStreamSaysWhy) {
    // Every write to /dev/full fails with ENOSPC, which gives a full disk without filling one.
    const ProgramRun full = Quadcards({u"--pdf"_s, u"-"_s}, {.standardOutputFile = u"/dev/full"_s});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, u"quadcards: Не удалось записать PDF на стандартный вывод: %1.\n"_s.arg(
                            qt_error_string(ENOSPC)));
    // Descriptor 9 is not set up for this run, unlike those in the test above, so the path has
    // nothing to lead to.
    const ProgramRun closed = Quadcards({u"--pdf"_s, u"/dev/fd/9"_s});
    EXPECT_EQ(closed.status, 1);
    EXPECT_TRUE(closed.err.contains(u"«/dev/fd/9»"_s)) << closed.err.toStdString();
    // JSON and PDF both claim standard output here; the run ends with 2, not the 1 of a failed
    // write, and must print neither.
    const ProgramRun both = Quadcards({u"--json"_s, u"--pdf"_s, u"/dev/stdout"_s});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains(u"стандартный вывод"_s)) << both.err.toStdString();
    EXPECT_TRUE(both.out.isEmpty());
}

TEST(StreamExport, ALoopingLinkIsRefusedWithTheSystemsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString self = dir.filePath(u"self.pdf"_s);
    const QString a = dir.filePath(u"a.pdf"_s);
    const QString b = dir.filePath(u"b.pdf"_s);
    ASSERT_TRUE(QFile::link(u"self.pdf"_s, self));
    ASSERT_TRUE(QFile::link(u"b.pdf"_s, a));
    ASSERT_TRUE(QFile::link(u"a.pdf"_s, b));
    const QStringList before = Entries(dir.path());
    // Two loops are tried: self names itself, while a leads to b and b back to a.
    for (const QString& link : {self, a}) {
        SCOPED_TRACE(link.toStdString());
        const ProgramRun run = Quadcards({u"--pdf"_s, link});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, u"quadcards: Не удалось записать файл «%1»: %2.\n"_s.arg(
                               link, qt_error_string(ELOOP)));
        EXPECT_EQ(Entries(dir.path()), before);
    }
    // symLinkTarget gives an absolute path, so the relative target "self.pdf" compares equal to
    // the link's full path.
    EXPECT_EQ(QFileInfo(self).symLinkTarget(), self);
    EXPECT_EQ(QFile::symLinkTarget(a), b);
}
