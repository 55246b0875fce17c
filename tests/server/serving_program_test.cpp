#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "common/run_program.h"
#include "common/tool_output.h"
#include "server/http_client.h"
#include "server/serving_program.h"

using namespace Qt::StringLiterals;

// SIGTERM, as systemd stops a service, ends the program with status 0 once
// what it was doing is done; connections waiting for a request are closed.
TEST(ServingProgram, ServesUntilSigtermThenExitsZero) {
    ServingProgram program;
    ASSERT_TRUE(program.Port().has_value()) << program.Errors().toStdString();
    const int port = *program.Port();
    EXPECT_EQ(Fetch(port, "/healthz").status, 200);
    HttpConnection waiting(port);
    ASSERT_TRUE(waiting.Send("GET /count?sheets=2 HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_EQ(waiting.Read().status, 200);

    EXPECT_EQ(program.Stop(SIGTERM), 0) << program.Errors().toStdString();
    EXPECT_TRUE(waiting.ClosedByServer());
    // One access line a request, after the line that says where it listens.
    const QStringList lines = program.Errors().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << program.Errors().toStdString();
    static const QRegularExpression access(
        uR"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1 "GET (\S+) HTTP/1\.1" 200 \d+ \d+ ms$)"_s);
    EXPECT_EQ(access.match(lines[1]).captured(1), u"/healthz"_s) << lines[1].toStdString();
    EXPECT_EQ(access.match(lines[2]).captured(1), u"/count?sheets=2"_s) << lines[2].toStdString();
}

// An answer on its way when the signal comes is sent whole before the end.
TEST(ServingProgram, SigtermLetsTheAnswerOnItsWayFinish) {
    ServingProgram program({u"--serve-max-sheets"_s, u"1000"_s});
    ASSERT_TRUE(program.Port().has_value()) << program.Errors().toStdString();
    // A window of 64 KiB keeps most of the 2 MB answer at the server until read.
    HttpConnection reader(*program.Port(), std::chrono::seconds(60), 64 * 1024);
    ASSERT_TRUE(reader.Send("GET /set.pdf?sheets=1000 HTTP/1.1\r\nHost: a\r\n\r\n"));
    ASSERT_TRUE(reader.AwaitBytes());
    // The access line comes once the answer is all sent.
    EXPECT_FALSE(program.Errors().contains(u"/set.pdf"_s)) << "the answer was sent already";
    std::optional<int> status;
    std::thread stopping([&] { status = program.Stop(SIGTERM); });
    const HttpAnswer answer = reader.Read();
    stopping.join();
    EXPECT_EQ(status, 0) << program.Errors().toStdString();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.Header("content-length"), std::to_string(answer.body.size()));
    EXPECT_TRUE(answer.body.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(program.Errors().contains(u"\"GET /set.pdf?sheets=1000 HTTP/1.1\" 200"_s));
}

TEST(ServingProgram, TheServersSheetLimitBoundsAQuery) {
    ServingProgram program({u"--serve-max-sheets"_s, u"3"_s});
    ASSERT_TRUE(program.Port().has_value()) << program.Errors().toStdString();
    EXPECT_EQ(Fetch(*program.Port(), "/set.json?sheets=3").status, 200);
    const HttpAnswer refused = Fetch(*program.Port(), "/set.json?sheets=4");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.Text(), u"параметр «sheets»: нужно целое число от 1 до 3, а не «4»"_s);
    EXPECT_EQ(program.Stop(SIGINT), 0);
}

// The pages speak Russian, so their date is written as Russian writes it
// under any locale of the machine's, English's 12/25/26 too.
TEST(ServingProgram, TheDateIsPrintedAsThePagesRussianWritesIt) {
    ServingProgram program({}, {{u"LC_ALL"_s, u"en_US.UTF-8"_s}});
    ASSERT_TRUE(program.Port().has_value()) << program.Errors().toStdString();
    const HttpAnswer answer = Fetch(
        *program.Port(), "/set.pdf?look=textbook&title=%D0%A2%D0%B5%D1%81%D1%82&date=2026-12-25");
    ASSERT_EQ(answer.status, 200) << answer.Text().toStdString();
    const QTemporaryDir folder;
    QFile pdf(folder.filePath(u"set.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly) && pdf.write(answer.body) == answer.body.size());
    pdf.close();
    const QString text = ToolOutput(u"pdftotext"_s, {pdf.fileName(), u"-"_s});
    EXPECT_EQ(text.count(u"25.12.2026"_s), 4) << text.toStdString();
    EXPECT_EQ(text.count(u"Тест"_s), 4) << text.toStdString();
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

TEST(ServingProgram, AnAddressInUseEndsWithStatusOne) {
    const int taken = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString where = u"127.0.0.1:%1"_s.arg(ntohs(address.sin_port));
    const ProgramRun run =
        RunQuadcards({u"--serve"_s, where}, {.environment = {{u"LC_ALL"_s, u"C.UTF-8"_s}}});
    ::close(taken);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              u"quadcards: не удалось открыть адрес %1 для сервера: Address already in use\n"_s.arg(
                  where));
}
