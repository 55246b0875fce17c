// The pages in English: cards, keys, documents and sheet files, chosen by
// --lang or the system's language, with no Russian word left on them; and an
// English sheet file printed again as it was saved.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/pdf_file.h"
#include "common/run_program.h"
#include "common/tool_output.h"
#include "document/odt_reading.h"

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression kCyrillic(u"\\p{Cyrillic}"_s);

// Every text of the document's parts, markup and style names included.
QString OdtText(const QString& path) {
    QString text;
    const auto entries = ReadZip(Read(path));
    EXPECT_TRUE(entries.has_value());
    if (entries)
        for (const ZipEntry& entry : *entries) text += QString::fromUtf8(entry.bytes);
    return text;
}

}  // namespace

TEST(EnglishPages, NoRussianLetterOnAnyPageOrInAnyFile) {
    const Environment english{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LC_NUMERIC"_s, u"C"_s}};
    const Environment russian{{u"LC_ALL"_s, u"ru_RU.UTF-8"_s}};
    const struct {
        const char* name;
        Environment environment;
        QStringList options;
        QStringList words;   // among what the pages say
        QStringList places;  // the pages' places, which the document numbers by a field
    } cases[] = {
        {"--lang en, solutions",
         russian,
         {u"--lang"_s, u"en"_s, u"--sheets"_s, u"2"_s, u"--answers"_s, u"solutions"_s},
         {u"Card 1"_s, u"Answers to card 1"_s, u"Solutions to card 1"_s, u"x₁,₂ = (−b ± √D)/(2a)"_s,
          u"Answer:"_s},
         {}},
        {"the system's English, every kind of line",
         english,
         {u"--sheets"_s, u"3"_s, u"--kind"_s, u"roots"_s, u"--answers"_s, u"separate"_s,
          u"--name-line"_s, u"--set"_s, u"12"_s, u"--no-repeat"_s},
         {u"Name"_s, u"Class"_s, u"Answers to cards 1 – 12"_s, u"no real roots"_s,
          u"Set 12, no repeats"_s, u"equations “how many roots”"_s},
         {u"sheet 3 of 3"_s, u"answers, page 1 of 1"_s}},
        {"--lang en, the textbook's look",
         russian,
         {u"--lang"_s, u"en"_s, u"--look"_s, u"textbook"_s, u"--answers"_s, u"solutions"_s,
          u"--kind"_s, u"incomplete"_s, u"--name-line"_s},
         {u"Version 1"_s, u"Solve each equation."_s, u"Name"_s, u"no real roots"_s},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"cards.pdf"_s);
        const QString odt = dir.filePath(u"cards.odt"_s);
        const ProgramRun written =
            RunQuadcards(QStringList{u"--pdf"_s, pdf, u"--odt"_s, odt} + c.options,
                         {.environment = c.environment});
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        const ProgramRun json =
            RunQuadcards(QStringList{u"--json"_s} + c.options, {.environment = c.environment});
        ASSERT_EQ(json.status, 0) << json.err.toStdString();

        // In the page's reading order, one space between words.
        const QString pages =
            ToolOutput(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s})
                .simplified();
        const QString document = OdtText(odt);
        const QString file = QString::fromUtf8(json.out);
        for (const QString& word : c.words) {
            EXPECT_TRUE(pages.contains(word)) << word.toStdString();
            EXPECT_TRUE(document.contains(word)) << word.toStdString();
        }
        for (const QString& place : c.places)
            EXPECT_TRUE(pages.contains(place)) << place.toStdString();
        // Spelling and hyphenation follow the words.
        EXPECT_TRUE(document.contains(u"fo:language=\"en\" fo:country=\"GB\""_s));
        EXPECT_TRUE(document.contains(u"<dc:language>en-GB</dc:language>"_s));
        EXPECT_TRUE(file.startsWith(u"{\"lang\":\"en\","_s)) << file.left(80).toStdString();
        for (const auto& [what, text] :
             {std::pair{"PDF", pages}, {"ODT", document}, {"sheet file", file}}) {
            const QRegularExpressionMatch letter = kCyrillic.match(text);
            EXPECT_FALSE(letter.hasMatch())
                << what << ": "
                << text.mid(std::max(0LL, letter.capturedStart() - 40), 80).toStdString();
        }
    }
}

// An English file loads under any language and prints its English pages
// again, the same as the options that made it; the decimal separator is the
// locale's, as it always is.
TEST(EnglishPages, AnEnglishFilePrintsTheSamePagesAgain) {
    for (const char* locale : {"C.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(locale);
        const RunOptions options{.environment = {{u"LC_ALL"_s, QString::fromLatin1(locale)}}};
        const QStringList made{u"--lang"_s,      u"en"_s,    u"--sheets"_s,  u"3"_s,
                               u"--kind"_s,      u"roots"_s, u"--answers"_s, u"solutions"_s,
                               u"--name-line"_s, u"--set"_s, u"5"_s};
        QTemporaryDir dir;
        const QString file = dir.filePath(u"set.json"_s);
        const ProgramRun saved = RunQuadcards(QStringList{u"--json"_s} + made, options);
        ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(saved.out);
        out.close();
        const QString setPdf = dir.filePath(u"set.pdf"_s);
        const QString loadedPdf = dir.filePath(u"loaded.pdf"_s);
        ASSERT_EQ(RunQuadcards(QStringList{u"--pdf"_s, setPdf} + made, options).status, 0);
        // Loaded without --lang: the file's language, not the run's.
        const ProgramRun loaded = RunQuadcards({u"--load"_s, file, u"--pdf"_s, loadedPdf}, options);
        ASSERT_EQ(loaded.status, 0) << loaded.err.toStdString();
        EXPECT_TRUE(loaded.err.isEmpty()) << loaded.err.toStdString();
        EXPECT_GT(Timeless(setPdf).size(), 1000);
        EXPECT_TRUE(Timeless(loadedPdf) == Timeless(setPdf));
        const ProgramRun again = RunQuadcards({u"--load"_s, file, u"--json"_s}, options);
        EXPECT_EQ(again.out, saved.out);
    }
}
