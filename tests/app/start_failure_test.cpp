// Failures at the start that the user can mend: no display the windows can
// open on, no font the sheet can be printed in, an installation without the
// web edition's module. Each is told in Russian on
// standard error with exit status 1: no abort, no core dump, no file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/run_program.h"

using namespace Qt::StringLiterals;

namespace {

// An X display number that no server on this machine has taken.
QString FreeDisplay() {
    for (int n = 917;; ++n) {
        if (!QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)) &&
            !QFileInfo::exists(u"/tmp/.X%1-lock"_s.arg(n)))
            return u":%1"_s.arg(n);
    }
}

QString FontConfig(const QTemporaryDir& dir, const char* name, const QByteArray& inside) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>" +
               inside + "</fontconfig>\n");
    return path;
}

}  // namespace

TEST(StartFailure, NoUsableDisplayIsToldNotAborted) {
    const QString display = FreeDisplay();
    const struct {
        const char* name;
        Environment environment;
        QString reason;
    } cases[] = {
        {"a platform that does not exist", {{u"QT_QPA_PLATFORM"_s, u"garbage"_s}}, u"garbage"_s},
        {"a display nobody answers", {{u"DISPLAY"_s, display}}, display},
        {"both", {{u"QT_QPA_PLATFORM"_s, u"xcb"_s}, {u"DISPLAY"_s, display}}, display},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunQuadcards({}, {.environment = c.environment});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(u"quadcards: нет графического дисплея ("_s))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"quadcards --pdf FILE"_s)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
}

// Without Liberation Serif the PDF would hold cards in another face, or
// with no text at all; the JSON needs no font.
TEST(StartFailure, NoSheetFontRefusesThePdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QString config;
    };
    std::vector<Case> cases{{"no font at all", FontConfig(dir, "none.conf", "")}};
    const QString dejavu = u"/usr/share/fonts/truetype/dejavu"_s;
    if (QFileInfo(dejavu).isDir())
        cases.push_back(
            {"DejaVu only", FontConfig(dir, "dejavu.conf", "<dir>" + dejavu.toUtf8() + "</dir>")});
    const QString out = QDir(dir.path()).filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunOptions options{.environment = {{u"FONTCONFIG_FILE"_s, c.config}}};
        const ProgramRun pdf =
            RunQuadcards({u"--pdf"_s, QDir(out).filePath(u"карточки.pdf"_s)}, options);
        EXPECT_EQ(pdf.status, 1) << pdf.err.toStdString();
        EXPECT_TRUE(pdf.err.startsWith(u"quadcards: Нет шрифта Liberation Serif"_s))
            << pdf.err.toStdString();
        EXPECT_TRUE(pdf.err.contains(u"fonts-liberation2"_s)) << pdf.err.toStdString();
        EXPECT_EQ(pdf.err.count(u'\n'), 1) << pdf.err.toStdString();
        EXPECT_TRUE(QDir(out).isEmpty());
        const ProgramRun stream = RunQuadcards({u"--pdf"_s, u"-"_s}, options);
        EXPECT_EQ(stream.status, 1);
        EXPECT_TRUE(stream.out.isEmpty());
        // The server refuses to start, in the language of its console.
        const ProgramRun serve =
            RunQuadcards({u"--lang"_s, u"en"_s, u"--serve"_s, u"127.0.0.1:0"_s}, options);
        EXPECT_EQ(serve.status, 1) << serve.err.toStdString();
        EXPECT_TRUE(serve.err.startsWith(u"quadcards: The font Liberation Serif"_s))
            << serve.err.toStdString();
        const ProgramRun json = RunQuadcards({u"--json"_s}, options);
        EXPECT_EQ(json.status, 0) << json.err.toStdString();
        EXPECT_TRUE(json.out.startsWith("{\"sheets\":"));
    }
}

// The web edition is a module beside the program (or where the package puts
// it): a program copied away from it says so at --serve, and serves nothing.
TEST(StartFailure, ServeWithoutItsModuleIsTold) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = QDir(dir.path()).filePath(u"quadcards"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUADCARDS_BIN), copy));
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(copy, {u"--serve"_s, u"127.0.0.1:0"_s});
    const bool ended = program.waitForFinished(10000);
    if (!ended) program.kill();
    ASSERT_TRUE(ended) << "it served without its module";
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(u"quadcards: не удалось загрузить веб-версию программы: "_s))
        << err.toStdString();
    EXPECT_TRUE(err.contains(u"quadcards-serve.so"_s)) << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
}
