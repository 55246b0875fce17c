/*
 * Checks that the web server and the command line make the same set from the same choices. Each
 * row of the table gives the choices twice, as a query and as options. For every row the fixture
 * starts a server in this process, fetches a file from it, runs the program for its counterpart
 * and compares the two. JSON must match exactly, while PDF and ODT may differ only in their dates,
 * which the tests check and then take out.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/folders.h"
#include "common/run_program.h"
#include "document/odt_reading.h"
#include "server/http_client.h"
#include "server/served.h"

using namespace Qt::StringLiterals;

namespace {

// A set asked of the server and of the command line, the command line's
// today being the day the query names.
struct SameSet {
    const char* name;
    const char* query;
    // The same choices as in the query, in the command line's spelling. The form's
    // "kind=&kind=reduced&kind=vieta-other", for one, is matched by a single --kind with
    // "reduced,vieta-other".
    QStringList options;
    // Goes to the program as QUADCARDS_TODAY. The options give --date without a day, so this must
    // equal the query's date: the leap day row sets 2028-02-29 in both places.
    QString today = u"2026-12-25"_s;
};

void PrintTo(const SameSet& c, std::ostream* os) {
    *os << c.name << ": " << c.query;
}

// The order of parameters in a query is free and need not follow that of the options. The first
// row compares the defaults of both sides, with an empty query and no options.
const SameSet kSets[] = {
    {"Default", "", {}},
    {"ClassSet",
     "sheets=3&set=17&no-repeat&answers=separate",
     {u"--sheets"_s, u"3"_s, u"--set"_s, u"17"_s, u"--no-repeat"_s, u"--answers"_s, u"separate"_s}},
    {"KindWithNameLineAndSolutions",
     "answers=solutions&name-line=on&kind=roots&sheets=2",
     {u"--sheets"_s, u"2"_s, u"--kind"_s, u"roots"_s, u"--answers"_s, u"solutions"_s,
      u"--name-line"_s}},
    {"RangesAndFirstCard",
     "first-card=41&a-lower=-3&a-upper=2&b-lower=0&b-upper=5&c-lower=-30&c-upper=30&kind=even-b",
     {u"--first-card"_s, u"41"_s, u"--a-lower"_s, u"-3"_s, u"--a-upper"_s, u"2"_s, u"--b-lower"_s,
      u"0"_s, u"--b-upper"_s, u"5"_s, u"--c-lower"_s, u"-30"_s, u"--c-upper"_s, u"30"_s,
      u"--kind"_s, u"even-b"_s}},
    {"TextbookWithTitleAndDate",
     "look=textbook&title=%D0%A1%D0%B0%D0%BC%D0%BE%D1%81%D1%82%D0%BE%D1%8F%D1%82%D0%B5%D0%BB%D1%8C"
     "%D0%BD%D0%B0%D1%8F+%E2%84%96+2+%C2%AB%D0%9A%D0%B2%D0%B0%D0%B4%D1%80%D0%B0%D1%82%D1%8B%C2%BB"
     "&date=2026-12-25&sheets=2&answers=solutions&name-line",
     {u"--look"_s, u"textbook"_s, u"--title"_s, u"Самостоятельная № 2 «Квадраты»"_s, u"--date"_s,
      u"--sheets"_s, u"2"_s, u"--answers"_s, u"solutions"_s, u"--name-line"_s}},
    {"LargePrintWithTheDateOfALeapDay",
     "font-size=large&look=textbook&date=2028-02-29&set=3",
     {u"--look"_s, u"textbook"_s, u"--font-size"_s, u"large"_s, u"--date"_s, u"--set"_s, u"3"_s},
     u"2028-02-29"_s},
    {"EnglishPages",
     "lang=en&sheets=2&set=3&answers=solutions&kind=incomplete",
     {u"--lang"_s, u"en"_s, u"--sheets"_s, u"2"_s, u"--set"_s, u"3"_s, u"--answers"_s,
      u"solutions"_s, u"--kind"_s, u"incomplete"_s}},
    {"EnglishTextbookPages",
     "lang=en&look=textbook&title=Quiz+2&date=2026-12-25&font-size=large",
     {u"--lang"_s, u"en"_s, u"--look"_s, u"textbook"_s, u"--title"_s, u"Quiz 2"_s, u"--date"_s,
      u"--font-size"_s, u"large"_s}},
    {"MixedKinds",
     "kind=complete,incomplete,roots&sheets=2&answers=solutions&name-line",
     {u"--kind"_s, u"complete,incomplete,roots"_s, u"--sheets"_s, u"2"_s, u"--answers"_s,
      u"solutions"_s, u"--name-line"_s}},
    {"MixedKindsOfTheForm",
     "kind=&kind=reduced&kind=vieta-other&set=5",
     {u"--kind"_s, u"reduced,vieta-other"_s, u"--set"_s, u"5"_s}},
    {"ExamAnswerInTheTextbookLook",
     "exam=smaller&look=textbook&answers=separate&sheets=2",
     {u"--exam"_s, u"smaller"_s, u"--look"_s, u"textbook"_s, u"--answers"_s, u"separate"_s,
      u"--sheets"_s, u"2"_s}},
    {"ExamAnswerOfAMixWithSolutions",
     "kind=even-b,nonstandard&exam=product&answers=solutions",
     {u"--kind"_s, u"even-b,nonstandard"_s, u"--exam"_s, u"product"_s, u"--answers"_s,
      u"solutions"_s}},
    {"MostSheets",
     "sheets=100&set=999999&answers=separate",
     {u"--sheets"_s, u"100"_s, u"--set"_s, u"999999"_s, u"--answers"_s, u"separate"_s}},
};

// The command line as a teacher in Russia runs it (a decimal comma, the
// date's Russian form) on the set's day.
ProgramRun CommandLine(const SameSet& set, const QStringList& output) {
    // The output option comes first and the row's options follow. The locale and the day are fixed
    // here, so the result does not hang on the machine or on the date of the run.
    return RunQuadcards(output + set.options, {.environment = {{u"LC_ALL"_s, u"ru_RU.UTF-8"_s},
                                                               {u"QUADCARDS_TODAY"_s, set.today}}});
}

// Blanks after the closing bracket are matched too, so a shorter date padded with spaces compares
// equal to a longer one.
const QRegularExpression kPdfDate(u"/CreationDate \\(D:[^)]*\\) *"_s);

// Latin-1 maps each byte to one character and back, so the binary parts of the PDF survive the
// trip through QString.
QByteArray WithoutPdfDate(const QByteArray& pdf) {
    return QString::fromLatin1(pdf).replace(kPdfDate, u"/CreationDate ()"_s).toLatin1();
}

// Served is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SameBytes : public Served, public testing::WithParamInterface<SameSet> {
  protected:
    void SetUp() override { Start(); }
    // The command line's file of the set, written with `option` FILE.
    QByteArray Written(const QString& option) {
        ExportFolders folders(u"out"_s);
        EXPECT_TRUE(folders.Made());
        const QString file = folders.File(u"set"_s);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one.
        const ProgramRun run = CommandLine(GetParam(), {option, file});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return ReadAll(file);
    }
    HttpAnswer Served(const char* path) {
        // An empty query still leaves the question mark, so the default set is asked for as
        // "/set.json?".
        const HttpAnswer answer = Fetch(port_, path + std::string("?") + GetParam().query);
        EXPECT_EQ(answer.status, 200) << answer.Text().toStdString();
        return answer;
    }
};

}  // namespace

TEST_P(SameBytes, TheSheetFileIsTheCommandLinesJson) {
    const ProgramRun run = CommandLine(GetParam(), {u"--json"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // No date is set aside here: the body must equal the program's standard output byte for byte.
    EXPECT_EQ(Served("/set.json").body, run.out);
}

// Byte for byte but the date, which is the server's fixed one.
TEST_P(SameBytes, ThePdfIsTheCommandLinesButForItsFixedDate) {
    const QByteArray served = Served("/set.pdf").body;
    const QByteArray written = Written(u"--pdf"_s);
    ASSERT_TRUE(written.startsWith("%PDF-"));
    // Sizes are compared before the dates are taken out. A PDF finds its objects by byte offset,
    // so a date field of another length would shift what follows it.
    EXPECT_EQ(served.size(), written.size());
    EXPECT_TRUE(served.contains("/CreationDate (D:20000101000000Z)"));
    EXPECT_EQ(WithoutPdfDate(served), WithoutPdfDate(written));
}

// Part for part, the package's times and the meta's date aside.
TEST_P(SameBytes, TheOdtHoldsTheCommandLinesPartsButForItsFixedDate) {
    const std::optional<std::vector<ZipEntry>> served = ReadZip(Served("/set.odt").body);
    const std::optional<std::vector<ZipEntry>> written = ReadZip(Written(u"--odt"_s));
    ASSERT_TRUE(served.has_value());
    ASSERT_TRUE(written.has_value());
    // The loop indexes both packages with the same k, so unequal counts must end the test here.
    // Comparing by index also makes the order of the parts count.
    ASSERT_EQ(served->size(), written->size());
    for (std::size_t k = 0; k < served->size(); ++k) {
        const ZipEntry& mine = (*served)[k];
        const ZipEntry& theirs = (*written)[k];
        SCOPED_TRACE(mine.name.toStdString());
        EXPECT_EQ(mine.name, theirs.name);
        EXPECT_EQ(mine.stored, theirs.stored);
        if (mine.name != u"meta.xml"_s) {
            EXPECT_EQ(mine.bytes, theirs.bytes);
            continue;
        }
        const QByteArray date = "<meta:creation-date>2000-01-01T00:00:00Z</meta:creation-date>";
        EXPECT_TRUE(mine.bytes.contains(date));
        // With the date element cut out the part must equal the program's, so the command line's
        // meta.xml has no such element. The copy is needed because replace changes the array it is
        // called on.
        EXPECT_EQ(QByteArray(mine.bytes).replace(date, ""), theirs.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SameBytes, testing::ValuesIn(kSets),
                         [](const testing::TestParamInfo<SameSet>& param) {
                             return std::string(param.param.name);
                         });
