// The loader's refusals of rows that the program could not have written:
// texts that do not belong to the coefficients, equations the draw would
// never accept, two decimal separators, keys given twice, and paths that
// are not regular files. Each names its place, and none gives a sheet.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "refusal_place.h"
#include "sheet/sheet_file.h"
#include "sheet_json_edits.h"

namespace {

// Card 2, row 3 of the sample: −2 x² + 13 x + 7 = 0.
const QString kRow = u"sheets/0/cards/1/rows/2"_s;
// D = 13² − 4·(−2)·7 = 225, whose root is 15, so the roots are (−13 + 15) / −4 = −0,5 and (−13 −
// 15) / −4 = 7. The runs of spaces are part of the text the loader compares.
const QString kAnswer = u"D = 225;       x1 = -0,5;        x2 = 7"_s;

// The one row most cases start from: its texts come from RowOf, so a case that changes one thing
// is refused for that thing alone.
RowRecord SampleRow() {
    return RowOf(-2, 13, 7);
}

// The pointer to member picks which text to spoil, lead, tail or answer; the coefficients and the
// other two texts stay right.
RowRecord RowWith(QString RowRecord::*text, const QString& value) {
    RowRecord row = SampleRow();
    row.*text = value;
    return row;
}

// Turns a document with decimal commas into one with decimal points. Only halves have a fraction
// here, so ",5" finds the separators, while the commas between JSON keys are followed by a quote.
// It edits its own copy.
QByteArray Points(QByteArray json) {
    return json.replace(",5", ".5");
}

}  // namespace

// Ties the literals used below to what RowOf makes and the loader accepts. If this fails, the
// refusals in the next test prove nothing, since their starting row is already wrong.
TEST(SheetFileRows, TheSampleRowIsTheProgramsOwn) {
    const RowRecord row = SampleRow();
    EXPECT_EQ(row.lead, u"-2 x"_s);
    EXPECT_EQ(row.tail, u" + 13 x + 7 = 0"_s);
    EXPECT_EQ(row.answer, kAnswer);
    EXPECT_TRUE(ParseSheetFile(WithRow(kRow, row)).sheet.has_value());
}

TEST(SheetFileRows, RefusesRowsTheProgramCouldNotHaveWritten) {
    // kRow counts from 0 and messages count from 1, so rows/2 is row 3. The card goes by its
    // printed number, 42, not by its index 1.
    const Place row{.card = 42, .row = 3};  // the sample's second card
    const QString answerShouldBe =
        u"текст «answer» не соответствует коэффициентам: должно быть «%1»."_s.arg(kAnswer);
    // The first argument is the separator found in the refused answer, the second the one used by
    // the rows above it.
    const QString separators =
        u"в ответе десятичный разделитель «%1», а в строках выше «%2»; в файле листа он один."_s;
    // The right value, −2, comes last: a parser that keeps the last of two equal keys would see a
    // correct row, so the repeat itself has to be noticed.
    QByteArray withDuplicateA = SampleJson();
    withDuplicateA.replace(R"({"a":-2,"b":13,"c":7,)", R"({"a":2,"b":13,"c":7,"a":-2,)");
    QByteArray withEscapedDuplicate = SampleJson();
    withEscapedDuplicate.replace(R"({"a":-2,"b":13,"c":7,)",
                                 R"({"a":-2,"b":13,"c":7,"\u0061":-2,)");
    QByteArray withDuplicateNumber = SampleJson();
    withDuplicateNumber.replace(R"("number":42,)", R"("number":42,"number":43,)");
    // Escaped, a byte order mark stays in the text and the text is not the program's.
    QByteArray withEscapedMark = SampleJson();
    withEscapedMark.replace(R"("answer":"D = 225;)", R"("answer":"\ufeffD = 225;)");
    const QByteArray json = SampleJson();
    // From the array of sheets to the end of the document, to be put twice under the same key in
    // the last case.
    const QByteArray rowsOnly = json.mid(json.indexOf("[{\"cards\""));
    // The expected messages also fix the order of the checks. Coefficients come before texts: c =
    // −3 gives D = 169 − 24 = 145, not a square, and the roots are blamed though the texts no
    // longer fit either. Then lead is named before tail and answer when all three are foreign. A
    // point or comma that differs from the rows above is reported as a separator, but a semicolon
    // only as a wrong text. In thirds, 3, −4, 1 has D = 4 and roots 1 and 1/3.
    const struct {
        const char* name;
        QByteArray document;
        Place place;
        QString what;
    } cases[] = {
        {"a wrong root", WithRow(kRow, RowWith(&RowRecord::answer, kAnswer.chopped(1) + u"8"_s)),
         row, answerShouldBe},
        {"the roots swapped",
         WithRow(kRow, RowWith(&RowRecord::answer, u"D = 225;       x1 = 7;        x2 = -0,5"_s)),
         row, answerShouldBe},
        {"a wrong discriminant",
         WithRow(kRow, RowWith(&RowRecord::answer, u"D = 224"_s + kAnswer.mid(7))), row,
         answerShouldBe},
        {"the spacing changed",
         WithRow(kRow, RowWith(&RowRecord::answer, u"D = 225; x1 = -0,5; x2 = 7"_s)), row,
         answerShouldBe},
        {"a wrong lead", WithRow(kRow, RowWith(&RowRecord::lead, u"2 x"_s)), row,
         u"текст «lead» не соответствует коэффициентам: должно быть «-2 x»."_s},
        {"a wrong tail", WithRow(kRow, RowWith(&RowRecord::tail, u" + 13 x + 8 = 0"_s)), row,
         u"текст «tail» не соответствует коэффициентам: должно быть « + 13 x + 7 = 0»."_s},
        {"free text for the equation", WithRow(kRow, RowWith(&RowRecord::tail, u"решите сами"_s)),
         row, u"текст «tail» не соответствует коэффициентам: должно быть « + 13 x + 7 = 0»."_s},
        {"an empty answer", WithRow(kRow, RowWith(&RowRecord::answer, u""_s)), row, answerShouldBe},
        {"texts of another equation",
         WithRow(kRow, {-2,
                        13,
                        7,
                        u"-4 x"_s,
                        u"-4 x + 3 = 0"_s,
                        u"D = 64;       x1 = -1,5;        x2 = 0,5"_s,
                        {},
                        {},
                        {}}),
         row, u"текст «lead» не соответствует коэффициентам: должно быть «-2 x»."_s},
        {"coefficients of another equation", With(kRow + u"/c"_s, -3), row,
         u"корни уравнения — не целые числа и не половины."_s},
        {"no real roots", With(kRow + u"/a"_s, 20), row,
         u"у уравнения нет двух различных действительных корней (D = −391)."_s},
        {"one double root",
         WithRow(kRow, {1, 2, 1, u"x"_s, u"+ x + 1 = 0"_s, u"D = 0"_s, {}, {}, {}}), row,
         u"у уравнения нет двух различных действительных корней (D = 0)."_s},
        {"b and c zero", WithRow(kRow, {-2, 0, 0, u"-2 x"_s, u" = 0"_s, u"D = 0"_s, {}, {}, {}}),
         row, u"у уравнения нет двух различных действительных корней (D = 0)."_s},
        {"roots in thirds", WithRow(kRow, RowOf(3, -4, 1)), row,
         u"корни уравнения — не целые числа и не половины."_s},
        {"a point among commas",
         WithRow(kRow, RowWith(&RowRecord::answer, u"D = 225;       x1 = -0.5;        x2 = 7"_s)),
         row, separators.arg(u".", u",")},
        {"a comma among points", WithRow(kRow, SampleRow(), Points(SampleJson())), row,
         separators.arg(u",", u".")},
        {"a semicolon for the separator",
         WithRow(kRow, RowWith(&RowRecord::answer, u"D = 225;       x1 = -0;5;        x2 = 7"_s)),
         row, answerShouldBe},
        {"a bidi override reversing a root",
         WithRow(kRow, RowWith(&RowRecord::answer,
                               u"D = 225;       x1 = \u202e5,0-\u202c;        x2 = 7"_s)),
         row, answerShouldBe},
        {"a right-to-left mark", WithRow(kRow, RowWith(&RowRecord::lead, u"\u200f-2 x"_s)), row,
         u"текст «lead» не соответствует коэффициентам: должно быть «-2 x»."_s},
        {"a zero-width space", WithRow(kRow, RowWith(&RowRecord::tail, u" + 13\u200b x + 7 = 0"_s)),
         row, u"текст «tail» не соответствует коэффициентам: должно быть « + 13 x + 7 = 0»."_s},
        {"a zero-width joiner", WithRow(kRow, RowWith(&RowRecord::answer, kAnswer + u"\u200d"_s)),
         row, answerShouldBe},
        {"an escaped byte order mark", withEscapedMark, row, answerShouldBe},
        {"a key twice, the second one right", withDuplicateA, row, u"ключ «a» повторяется."_s},
        {"a key twice, once escaped", withEscapedDuplicate, row, u"ключ «a» повторяется."_s},
        // Which of the two the card reads is not known: it is named by its place.
        {"a card number twice",
         withDuplicateNumber,
         {.cardAt = 2},
         u"ключ «number» повторяется."_s},
        {"the sheets twice",
         "{\"sheets\":" + rowsOnly.chopped(2) + ",\"sheets\":" + rowsOnly,
         {.file = true},
         u"ключ «sheets» повторяется."_s},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure, as all cases share the same checks.
        SCOPED_TRACE(c.name);
        const SheetFileResult result = ParseSheetFile(c.document);
        EXPECT_FALSE(result.sheet.has_value());
        // Splitting the message lets a wrong place and a wrong reason fail separately.
        const Refusal refusal = RefusalOf(result.error);
        EXPECT_EQ(refusal.place, c.place) << result.error.toStdString();
        EXPECT_EQ(refusal.what.toStdString(), c.what.toStdString());
    }
}

// Written raw, a byte order mark is dropped by the JSON parser at the start
// of the file and of any string, a key's too, so the bytes are read for it:
// wherever it stands it is refused, with its place and its byte.
TEST(SheetFileRows, RefusesAByteOrderMarkWhereverItStands) {
    const QByteArray mark = "\xEF\xBB\xBF";
    // Puts the mark before the first occurrence of the given bytes, in a copy of the base. The
    // check inside is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    const auto marked = [&](const QByteArray& base, const QByteArray& before) {
        QByteArray document = base;
        const qsizetype at = document.indexOf(before);
        EXPECT_GE(at, 0) << before.toStdString();
        return document.insert(at, mark);
    };
    const QByteArray sample = SampleJson();
    // The sample has none of these root keys, so they are added here to give the later cases a
    // kind, a name line and a set's line to mark.
    const QByteArray looks = QByteArray(sample).replace(
        "{\"sheets\"", "{\"kind\":\"roots\",\"nameLine\":true,\"mark\":\"Комплект 5\",\"sheets\"");
    // The added keys must load without the mark, or a refusal below could be due to them.
    ASSERT_TRUE(ParseSheetFile(looks).sheet.has_value())
        << ParseSheetFile(looks).error.toStdString();
    const Place row{.card = 42, .row = 3};  // −2 x² + 13 x + 7 = 0
    // Each search text begins exactly where the mark should stand: "a\":-2" starts after the key's
    // opening quote, so the mark falls inside the key, and "\"},{" starts at the closing quote, so
    // it falls at the end of the text before it.
    const struct {
        const char* name;
        QByteArray document;
        Place place;
    } cases[] = {
        {"the start of the file", mark + sample, {.file = true}},
        {"the start of the file, before blanks", mark + "\n " + sample, {.file = true}},
        {"the start of a text", marked(sample, "D = 225;"), row},
        {"within a text", marked(sample, "x1 = -0,5;        x2 = 7"), row},
        {"the end of a text", marked(sample, "\"},{\"a\":2,\"b\":15"), row},
        {"the start of a row's key", marked(sample, "a\":-2,\"b\":13"), row},
        // Its number's key is not "number" then: the card is named by its place.
        {"the start of a card's key", marked(sample, "number\":43"), {.cardAt = 3}},
        {"the start of the sheets' key", marked(sample, "sheets\""), {.file = true}},
        {"the start of the kind's key", marked(looks, "kind\""), {.file = true}},
        {"the kind's value", marked(looks, "roots\""), {.file = true}},
        {"the start of the name line's key", marked(looks, "nameLine\""), {.file = true}},
        {"the start of the set's line", marked(looks, "Комплект 5"), {.file = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetFileResult result = ParseSheetFile(c.document);
        EXPECT_FALSE(result.sheet.has_value());
        const Refusal refusal = RefusalOf(result.error);
        EXPECT_EQ(refusal.place, c.place) << result.error.toStdString();
        // The position is a byte offset counted from 0 in the whole document, so a mark at the
        // start of the file is reported at 0, and a Cyrillic letter before the mark counts as two.
        EXPECT_EQ(refusal.what,
                  u"невидимый символ U+FEFF (метка порядка байтов) в позиции %1."_s.arg(
                      c.document.indexOf(mark)))
            << result.error.toStdString();
    }
}

// A whole sheet of whole roots has no separator at all, and any later
// separator is the file's.
TEST(SheetFileRows, OneSeparatorSetByTheFirstAnswerThatShowsOne) {
    // The very first row of the file, so no earlier answer can have settled the separator.
    const QString first = u"sheets/0/cards/0/rows/0"_s;
    // x² − 5x + 6 = 0 has D = 1 and the roots 2 and 3, so its answer shows no separator and must
    // leave the choice open.
    const QByteArray wholeFirst = WithRow(first, RowOf(1, -5, 6));
    EXPECT_TRUE(ParseSheetFile(wholeFirst).sheet.has_value());
    // The same first row before decimal points: had it settled on a comma by default, the points
    // after it would be refused.
    EXPECT_TRUE(ParseSheetFile(WithRow(first, RowOf(1, -5, 6), Points(SampleJson()))).sheet);
    // One comma answer put back late in a file of points. The row's coefficients are right for its
    // texts, so only the separator can be refused.
    const SheetFileResult mixed = ParseSheetFile(WithRow(
        u"sheets/0/cards/3/rows/4"_s, RowWith(&RowRecord::answer, kAnswer), Points(wholeFirst)));
    const Refusal refusal = RefusalOf(mixed.error);
    // Indexes 3 and 4 in the path are the card numbered 44 and row 5. The later row is blamed, not
    // the ones that set the separator.
    EXPECT_EQ(refusal.place, (Place{.card = 44, .row = 5})) << mixed.error.toStdString();
    EXPECT_EQ(refusal.what.toStdString(),
              "в ответе десятичный разделитель «,», а в строках выше «.»; в файле листа он один.");
}

// Gives each test a temporary folder for its special files, removed with them when the fixture is
// destroyed.
class SheetFileNotAFile : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no FIFO is made at a path without
    // a folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QTemporaryDir dir_;
};

// None of these may be opened: a FIFO without a writer would block the
// loader for good, a device may act on being opened.
TEST_F(SheetFileNotAFile, RefusedBeforeOpening) {
    const QString fifo = dir_.filePath(u"лист.json"_s);
    // encodeName turns the Cyrillic name into the bytes the file system uses, so that mkfifo and
    // the loader mean the same file.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir_.filePath(u"link.json"_s);
    // On Unix this makes a symbolic link. The loader has to judge what the link leads to, not the
    // link.
    ASSERT_TRUE(QFile::link(fifo, link));
    // A folder has a reason of its own; the other three share one.
    const struct {
        const char* name;
        QString path;
        QString reason;
    } cases[] = {
        {"a FIFO", fifo, u"это не обычный файл"_s},
        {"a link to a FIFO", link, u"это не обычный файл"_s},
        {"a device", u"/dev/null"_s, u"это не обычный файл"_s},
        {"a folder", dir_.path(), u"это папка"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A loader that opened the FIFO to read would hang here instead of failing, as nothing
        // ever opens it for writing.
        const SheetFileResult result = LoadSheetFile(c.path);
        EXPECT_FALSE(result.sheet.has_value());
        // The message names the path as it was given, so for the link it is the link's own path
        // and not that of the FIFO behind it.
        EXPECT_EQ(result.error, u"Не удалось открыть файл «%1»: %2."_s.arg(
                                    QDir::toNativeSeparators(c.path), c.reason))
            << result.error.toStdString();
    }
}
