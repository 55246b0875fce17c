// Every input kept in the fuzzers' corpora, through the fuzzers' own checks:
// the seeds, and each input a fuzzer ever found to break something.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fuzz_checks.h"

namespace {

void ReplayCorpus(const char* name, const std::function<std::string(const QByteArray&)>& check) {
    const QDir corpus(QStringLiteral(QUADCARDS_FUZZ_CORPUS "/") + QString::fromLatin1(name));
    const QStringList files = corpus.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile input(corpus.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        EXPECT_EQ(check(input.readAll()), "");
    }
}

}  // namespace

TEST(FuzzCorpus, SheetFiles) {
    ReplayCorpus("sheet_file", CheckSheetFile);
}

TEST(FuzzCorpus, CommandLines) {
    ReplayCorpus("command_line", CheckCommandLine);
}

TEST(FuzzCorpus, SetQueries) {
    ReplayCorpus("set_query", CheckSetQuery);
}
