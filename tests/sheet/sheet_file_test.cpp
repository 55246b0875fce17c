/*
 * Checks how sheets are written as JSON and read back, in memory and from disk. Documents come
 * from the sample sheet through SheetsToJson, or from path edits of that output which break or
 * stretch one detail. The tables of cases send them through the single-sheet or the set parser,
 * and RefusalOf splits an error message into the place it names and what it says, so that both can
 * be compared. The disk tests share a temporary folder and load files by path, adding the size
 * limit and files that cannot be opened.
 */
#include "sheet/sheet_file.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refusal_place.h"
#include "sheet_json_edits.h"

namespace {

// Sample sheets, as many as the numbers fill, with these card numbers.
QByteArray Numbered(const std::vector<int>& numbers) {
    // The division drops a remainder, so the count of numbers must be a multiple of four: with six
    // numbers, k = 4 would already index past the single sheet made. Eight numbers give two
    // sheets, and k = 5 lands on sheet 1, card 1, counted from 0. Everything but the numbers
    // repeats from sheet to sheet.
    std::vector<SheetRecord> sheets(numbers.size() / 4, SampleSheet());
    for (std::size_t k = 0; k < numbers.size(); ++k) sheets[k / 4].cards[k % 4].number = numbers[k];
    return SheetsToJson(sheets);
}

// The document read as a sheet file, or as a class set's file of many sheets:
// whether it gave sheets, and the first problem found.
struct Parsed {
    // Kept apart from the problem text, so that a test can notice a result holding both a sheet
    // and an error, or neither.
    bool loaded;
    QString problem;
};

// Brings the two parsers' different results to one shape, so a table can mix sheet files and set
// files and choose between them with a flag in each row.
Parsed Parse(const QByteArray& document, bool set) {
    if (set) {
        // A set counts as loaded as soon as one sheet is in the result, while the single-sheet
        // parser below answers with an optional.
        const SheetSetFileResult result = ParseSheetSetFile(document);
        return {!result.sheets.empty(), result.error};
    }
    const SheetFileResult result = ParseSheetFile(document);
    return {result.sheet.has_value(), result.error};
}

}  // namespace

TEST(SheetFile, RoundTrip) {
    const SheetRecord sheet = SampleSheet();
    // The braces pass a pointer and a count, so a single sheet goes through the same writer as a
    // list of many.
    const SheetFileResult result = ParseSheetFile(SheetsToJson({&sheet, 1}));
    // An ASSERT and not an EXPECT: it leaves the test here when there is no sheet, before the
    // optional is dereferenced below.
    ASSERT_TRUE(result.sheet.has_value()) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(*result.sheet, sheet);
}

// The writer writes whatever the texts hold; only the loader insists on the
// program's own texts.
TEST(SheetFile, TextsThatNeedEscapingComeBackUnchanged) {
    SheetRecord sheet = SampleSheet();
    // Only the text changes and the coefficients stay, so the row no longer holds the text that
    // belongs to its numbers. That mismatch is what the loader must refuse at the end of the test.
    sheet.cards[1].rows[2].lead = u"«x» \"кв\" \\ €"_s;
    sheet.cards[3].rows[4].answer = u"D = 0; ∅ 😀"_s;
    // Read with Qt's own parser, because ParseSheetFile refuses these texts and so could not show
    // whether they were written correctly.
    const QJsonObject root = QJsonDocument::fromJson(SheetsToJson({&sheet, 1})).object();
    // Both indexes count from 0. A step that is missing gives an undefined value and then an empty
    // object, so a wrong structure shows as a failed comparison and not as a crash.
    const auto row = [&](int card, int index) {
        return root["sheets"_L1][0]["cards"_L1][card]["rows"_L1][index].toObject();
    };
    EXPECT_EQ(row(1, 2)["lead"_L1].toString(), sheet.cards[1].rows[2].lead);
    EXPECT_EQ(row(3, 4)["answer"_L1].toString(), sheet.cards[3].rows[4].answer);
    EXPECT_FALSE(ParseSheetFile(SheetsToJson({&sheet, 1})).sheet.has_value());
}

TEST(SheetFile, ExactText) {
    SheetRecord sheet;
    for (std::size_t card = 0; card < sheet.cards.size(); ++card) {
        sheet.cards[card].number = static_cast<int>(card) + 1;
        for (RowRecord& row : sheet.cards[card].rows) {
            // The values fit together: D = (-4)² - 4 · (-4) · 3 = 64, whose root is 8, so the
            // solutions are (4 + 8) / -8 = -1,5 and (4 - 8) / -8 = 0,5. The last three fields stay
            // empty, and the expected text has no keys for them.
            row = {-4,
                   -4,
                   3,
                   u"-4 x"_s,
                   u"-4 x + 3 = 0"_s,
                   u"D = 64;       x1 = -1,5;        x2 = 0,5"_s,
                   {},
                   {},
                   {}};
        }
    }
    // Compared as text and not as parsed JSON, so the order of the keys, the absence of spaces
    // between them and the runs of blanks inside the answer all count. A change to any of these in
    // the writer fails here even if the document still means the same.
    const std::string row = R"({"a":-4,"b":-4,"c":3,"lead":"-4 x","tail":"-4 x + 3 = 0",)"
                            R"("answer":"D = 64;       x1 = -1,5;        x2 = 0,5"})";
    const std::string rows = row + "," + row + "," + row + "," + row + "," + row;
    std::string expected = R"({"sheets":[{"cards":[)";
    for (int number = 1; number <= 4; ++number) {
        if (number > 1) expected += ",";
        // The closing "]}" ends the rows and then the card; the comma goes before each card but
        // the first, so none trails after the fourth.
        expected += R"({"number":)" + std::to_string(number) + R"(,"rows":[)" + rows + "]}";
    }
    // Closes, in turn, the cards, the sheet, the list of sheets and the root object, then ends
    // with the line break that is part of the format.
    expected += "]}]}\n";
    EXPECT_EQ(SheetsToJson({&sheet, 1}).toStdString(), expected);
}

TEST(SheetFile, EscapesOnlyWhatJsonNeeds) {
    SheetRecord sheet = SampleSheet();
    // One character of each sort: a letter outside ASCII, the quote and backslash, two controls
    // with short escapes, one without, and DEL. JSON demands escapes for the quote, the backslash
    // and controls below U+0020, so the letter and DEL are expected as they are, in UTF-8.
    sheet.cards[0].rows[0].lead = u"Ж\"\\\t\n\u0007\u007f"_s;
    const QByteArray json = SheetsToJson({&sheet, 1});
    EXPECT_TRUE(json.contains(R"("lead":"Ж\"\\\t\n\u0007)"
                              "\x7f"
                              R"(")"))
        << json.left(120).toStdString();
    // A standard parser reads the text back unchanged.
    QJsonValue lead = QJsonDocument::fromJson(json).object();
    // The path mixes keys and indexes as strings; the kind of value reached so far decides how a
    // step is read, so "0" is an index because the value before it is an array.
    for (const char* step : {"sheets", "0", "cards", "0", "rows", "0", "lead"}) {
        lead = lead.isArray() ? lead.toArray().at(QByteArray(step).toInt())
                              : lead.toObject().value(QLatin1String(step));
    }
    EXPECT_EQ(lead.toString(), sheet.cards[0].rows[0].lead);
}

TEST(SheetFile, DocumentsOfManySheets) {
    // No sheets still make a complete document with an empty list and the closing line break.
    EXPECT_EQ(SheetsToJson({}), QByteArray("{\"sheets\":[]}\n"));

    std::vector<SheetRecord> sheets(3, SampleSheet());
    // Makes the middle sheet differ from its neighbours, so that pieces put out in the wrong order
    // would not match. The writer does not mind that the numbers no longer run on; that rule
    // belongs to the loader.
    sheets[1].cards[0].number = 7;
    const QByteArray whole = SheetsToJson(sheets);
    SheetsJsonWriter writer;
    QByteArray pieces;
    // The bytes returned by each Append, followed by those of Finish, must join into exactly what
    // SheetsToJson gives at once. Finish comes last because it supplies the end of the document,
    // and on a fresh writer it must give a whole empty one.
    for (const SheetRecord& sheet : sheets) pieces += writer.Append(sheet);
    pieces += writer.Finish();
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(SheetsJsonWriter().Finish(), SheetsToJson({}));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(whole, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(document.object().value("sheets"_L1).toArray().size(), 3);
    // From the left: the quote ending the last answer, then the ends of the row, the rows, the
    // card, the cards, the sheet, the sheets and the root.
    EXPECT_TRUE(whole.endsWith("\"}]}]}]}\n"));
    EXPECT_EQ(whole.count('\n'), 1);
}

TEST(SheetFile, AcceptsEdgesOfTheRanges) {
    const QString row = u"sheets/0/cards/0/rows/0"_s;
    // The base can be changed as well, so that a row written with a comma can be put into a
    // document whose other answers use a point.
    const auto withRow = [&](const RowRecord& r, const QByteArray& base = SampleJson()) {
        return WithRow(row, r, base);
    };
    QByteArray withPoints = SampleJson();
    // Between the fields of a row a comma is followed by a quote, so ",5" is found only in the
    // answers, as the decimal part of a root. Every sample answer has such a half, so this turns
    // the whole document from comma to point.
    withPoints.replace(",5", ".5");
    // The rows for the range limits are true equations, since the texts must fit the numbers. For
    // a = -1, b = 58, c = 59, D = 3364 + 236 = 3600, and the roots are -1 and 59. Where the roots
    // are whole, the answer shows no separator, so such a row must fit a document of either kind,
    // even as its first row.
    const struct {
        const char* name;
        QByteArray document;
        // False unless a case says otherwise, so only documents of several sheets need to name it.
        bool set = false;
    } cases[] = {
        {"keys in another order", QJsonDocument::fromJson(SampleJson()).toJson()},
        {"lowest card number", Numbered({1, 2, 3, 4})},
        {"highest card number", Numbered({999997, 999998, 999999, 1000000})},
        {"a set numbered on from sheet to sheet", Numbered({5, 6, 7, 8, 9, 10, 11, 12}), true},
        {"whole number written as a fraction", With(u"sheets/0/cards/0/number"_s, 41.0)},
        {"coefficient written as a fraction", With(row + u"/a"_s, 2.0)},
        {"lowest coefficient", withRow(RowOf(-30, 30, 0))},
        {"highest coefficient", withRow(RowOf(-1, 58, 59))},
        {"b zero", withRow(RowOf(-5, 0, 5))},
        {"whole roots: no separator to tell", withRow(RowOf(1, -5, 6))},
        {"a point throughout", withPoints},
        {"a point throughout, a whole row first", withRow(RowOf(1, -5, 6), withPoints)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(c.document, c.set);
        EXPECT_TRUE(parsed.loaded) << parsed.problem.toStdString();
        EXPECT_TRUE(parsed.problem.isEmpty());
    }
}

TEST(SheetFile, RefusesBadDocuments) {
    const QString row = u"sheets/0/cards/1/rows/2"_s;  // card 2, row 3
    const QString card = u"sheets/0/cards/1"_s;
    // The path counts from 0 and the message from 1, and the card goes by its number: index 1 in a
    // sample numbered from 41 is card 42, and index 2 is row 3.
    const Place at{.card = 42, .row = 3};
    const Place numbered{.card = 42};
    const Place unnumbered{.cardAt = 2};  // a card without a number is named by its place
    const Place file{.file = true};
    const Place none{};  // the whole file, not read as JSON
    // A number of the wrong type or out of range cannot name its card, so those cases expect the
    // place on the sheet. A usable number that breaks the sequence does name it: for 41, 43, 42,
    // 44 the message is about card 43, the first one out of step. The lone surrogate is put into
    // every lead by a text replacement, so the first row of the first card is the one named.
    const struct {
        const char* name;
        QByteArray document;
        Place place;
        // Fragments that must all occur in the message; the rest of its wording is left free.
        QStringList words;
        bool set = false;
    } cases[] = {
        {"empty", "", none, {u"Файл пуст"_s}},
        {"only spaces", "  \n", none, {u"Файл пуст"_s}},
        {"not JSON", "sheets: 1", none, {u"не является документом JSON"_s, u"позиция 1"_s}},
        {"cut short", SampleJson().left(100), none, {u"JSON"_s, u"позиция"_s}},
        {"garbage after", SampleJson() + "x", none, {u"JSON"_s, u"лишний текст"_s}},
        {"bad UTF-8",
         R"({"sheets":[")"
         "\xff"
         R"("]})",
         none,
         {u"JSON"_s, u"UTF-8"_s}},
        {"top level an array", "[]", file, {u"верхний уровень"_s}},
        {"top level a number", "1", none, {u"JSON"_s}},
        {"no sheets", "{}", file, {u"нет ключа «sheets»"_s}},
        {"extra top-level key",
         WithKey(u""_s, u"version"_s, 1),
         file,
         {u"лишний ключ «version»"_s}},
        {"sheets not an array",
         With(u"sheets"_s, QJsonObject()),
         file,
         {u"«sheets» — не массив"_s}},
        {"no sheet", Resized(u"sheets"_s, 0), file, {u"ровно один лист"_s, u"их 0"_s}},
        {"two sheets", Resized(u"sheets"_s, 2), file, {u"ровно один лист"_s, u"их 2"_s}},
        {"sheet not an object", With(u"sheets/0"_s, u"лист"_s), none, {u"Лист: не объект"_s}},
        {"no cards", Without(u"sheets/0/cards"_s), none, {u"Лист: нет ключа «cards»"_s}},
        {"cards not an array",
         With(u"sheets/0/cards"_s, 4),
         none,
         {u"Лист: «cards» — не массив"_s}},
        {"3 cards", Resized(u"sheets/0/cards"_s, 3), none, {u"ровно четыре карточки"_s, u"их 3"_s}},
        {"5 cards", Resized(u"sheets/0/cards"_s, 5), none, {u"ровно четыре карточки"_s, u"их 5"_s}},
        {"card not an object", With(card, QJsonArray()), unnumbered, {u"не объект"_s}},
        {"card without rows", Without(card + u"/rows"_s), numbered, {u"нет ключа «rows»"_s}},
        {"card with an extra key",
         WithKey(card, u"title"_s, u"x"_s),
         numbered,
         {u"лишний ключ «title»"_s}},
        {"card without a number",
         Without(card + u"/number"_s),
         unnumbered,
         {u"нет ключа «number»"_s}},
        {"rows not an array",
         With(card + u"/rows"_s, u"rows"_s),
         numbered,
         {u"«rows» — не массив"_s}},
        {"4 rows", Resized(card + u"/rows"_s, 4), numbered, {u"ровно пять"_s, u"их 4"_s}},
        {"6 rows", Resized(card + u"/rows"_s, 6), numbered, {u"ровно пять"_s, u"их 6"_s}},
        {"row not an object", With(row, 5), at, {u"не объект"_s}},
        {"row without a", Without(row + u"/a"_s), at, {u"нет ключа «a»"_s}},
        {"row without tail", Without(row + u"/tail"_s), at, {u"нет ключа «tail»"_s}},
        {"row with an extra key", WithKey(row, u"d"_s, 1), at, {u"лишний ключ «d»"_s}},
        {"extra key shown safely",
         WithKey(row, u"k\n"_s + QString(100, u'y'), 1),
         at,
         {u"лишний ключ «k?yyy"_s, u"…»"_s}},
        {"number a fraction",
         With(card + u"/number"_s, 1.5),
         unnumbered,
         {u"«number» — не целое"_s}},
        {"number a string",
         With(card + u"/number"_s, u"1"_s),
         unnumbered,
         {u"«number» — не целое"_s}},
        {"number a boolean",
         With(card + u"/number"_s, true),
         unnumbered,
         {u"«number» — не целое"_s}},
        {"number null",
         With(card + u"/number"_s, QJsonValue()),
         unnumbered,
         {u"«number» — не целое"_s}},
        {"number 0",
         With(card + u"/number"_s, 0),
         unnumbered,
         {u"номер «number» вне диапазона 1 … 1000000."_s}},
        {"number too big",
         With(card + u"/number"_s, 1000001),
         unnumbered,
         {u"вне диапазона 1 … 1000000"_s}},
        {"number huge", With(card + u"/number"_s, 1e300), unnumbered, {u"вне диапазона"_s}},
        // Cards are numbered on as the program numbers them, the first of
        // a file from any number.
        {"four cards all numbered 7",
         Numbered({7, 7, 7, 7}),
         {.card = 7},
         {u"за карточкой 7 должна идти карточка 8."_s}},
        {"the first card far ahead",
         Numbered({1000000, 2, 3, 4}),
         {.card = 2},
         {u"за карточкой 1000000 должна идти карточка 1000001."_s}},
        {"a card left out",
         Numbered({41, 42, 44, 45}),
         {.card = 44},
         {u"за карточкой 42 должна идти карточка 43."_s}},
        {"two cards swapped",
         Numbered({41, 43, 42, 44}),
         {.card = 43},
         {u"за карточкой 41 должна идти карточка 42."_s}},
        {"numbered backwards",
         Numbered({44, 43, 42, 41}),
         {.card = 43},
         {u"за карточкой 44 должна идти карточка 45."_s}},
        {"the last card out of step",
         Numbered({41, 42, 43, 41}),
         {.card = 41},
         {u"за карточкой 43 должна идти карточка 44."_s}},
        {"a set's second sheet numbered from 1",
         Numbered({41, 42, 43, 44, 1, 2, 3, 4}),
         {.sheet = 2, .card = 1},
         {u"за карточкой 44 должна идти карточка 45."_s},
         true},
        {"a set's sheet repeated",
         Numbered({41, 42, 43, 44, 45, 46, 47, 48, 45, 46, 47, 48}),
         {.sheet = 3, .card = 45},
         {u"за карточкой 48 должна идти карточка 49."_s},
         true},
        {"a a fraction", With(row + u"/a"_s, -0.5), at, {u"«a» — не целое"_s}},
        {"b a string", With(row + u"/b"_s, u"2"_s), at, {u"«b» — не целое"_s}},
        {"c a boolean", With(row + u"/c"_s, false), at, {u"«c» — не целое"_s}},
        {"a 0", With(row + u"/a"_s, 0), at, {u"коэффициент «a» равен нулю."_s}},
        {"a too low", With(row + u"/a"_s, -31), at, {u"коэффициент «a» вне диапазона −30 … 59."_s}},
        {"b too high", With(row + u"/b"_s, 60), at, {u"коэффициент «b» вне диапазона"_s}},
        {"c too low", With(row + u"/c"_s, -31), at, {u"коэффициент «c» вне диапазона"_s}},
        {"lead a number", With(row + u"/lead"_s, 1), at, {u"«lead» — не строка"_s}},
        {"answer null", With(row + u"/answer"_s, QJsonValue()), at, {u"«answer» — не строка"_s}},
        {"201 characters",
         With(row + u"/tail"_s, QString(201, u'x')),
         at,
         {u"текст «tail» длиннее 200 символов"_s}},
        {"201 characters beyond the BMP",
         With(row + u"/tail"_s, u"😀"_s.repeated(201)),
         at,
         {u"«tail» длиннее 200"_s}},
        {"a bell",
         With(row + u"/lead"_s, u"x\u0007"_s),
         at,
         {u"текст «lead» содержит управляющий символ"_s}},
        {"a line break",
         With(row + u"/answer"_s, u"D = 1;\nx1 = 1"_s),
         at,
         {u"«answer» содержит управляющий"_s}},
        {"DEL", With(row + u"/tail"_s, u"\u007f"_s), at, {u"«tail» содержит управляющий"_s}},
        {"a lone surrogate: it could not be saved again",
         SampleJson().replace("\"lead\":\"", "\"lead\":\"\\ud800"),
         {.card = 41, .row = 1},
         {u"текст «lead» содержит недопустимый символ"_s}},
        {"a C1 control",
         With(row + u"/tail"_s, u"\u0085"_s),
         at,
         {u"«tail» содержит управляющий"_s}},
        {"last row of the last card",
         With(u"sheets/0/cards/3/rows/4/b"_s, -40),
         {.card = 44, .row = 5},
         {u"коэффициент «b»"_s}},
        {"too large", SampleJson() + QByteArray(1024 * 1024, ' '), none, {u"больше 1 МиБ"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(c.document, c.set);
        const QString& problem = parsed.problem;
        const std::string message = problem.toStdString();
        EXPECT_FALSE(parsed.loaded);
        // The whole place is compared, so a message that names a row or a sheet where none is
        // expected fails too.
        EXPECT_EQ(RefusalOf(problem).place, c.place) << message;
        for (const QString& word : c.words)
            EXPECT_TRUE(problem.contains(word)) << message << "\nlacks: " << word.toStdString();
        // One sentence: ends in a stop, no line breaks.
        EXPECT_TRUE(problem.endsWith(u'.')) << message;
        EXPECT_FALSE(problem.contains(u'\n')) << message;
    }
}

// Of several problems the message names the first in reading order: keys
// before values, a before b, the number before the rows, earlier cards first.
TEST(SheetFile, NamesTheFirstProblem) {
    const QString row = u"sheets/0/cards/1/rows/2"_s;
    const QString card = u"sheets/0/cards/1"_s;
    const Place at{.card = 42, .row = 3};
    // The edits are nested: the inner call makes a document with one problem, and the outer call
    // takes it as its base and adds a second. Each case therefore holds two problems, and only the
    // one that comes first may be reported. A key is removed here by writing an undefined value,
    // because Without has no parameter for a base.
    const struct {
        const char* name;
        QByteArray document;
        Place place;
        // The full text after the place, compared for equality, so a message that went on to
        // mention the second problem would fail.
        QString what;
    } cases[] = {
        {"a missing key before an extra one",
         With(row + u"/a"_s, QJsonValue(QJsonValue::Undefined), WithKey(row, u"d"_s, 1)), at,
         u"нет ключа «a»."_s},
        {"an extra key before a bad value", With(row + u"/b"_s, u"x"_s, WithKey(row, u"d"_s, 1)),
         at, u"лишний ключ «d»."_s},
        {"a zero a before a bad b", With(row + u"/b"_s, u"x"_s, With(row + u"/a"_s, 0)), at,
         u"коэффициент «a» равен нулю."_s},
        {"c before the texts", With(row + u"/lead"_s, 1, With(row + u"/c"_s, 60)), at,
         u"коэффициент «c» вне диапазона −30 … 59."_s},
        {"tail before answer", With(row + u"/answer"_s, 1, With(row + u"/tail"_s, 1)), at,
         u"«tail» — не строка."_s},
        {"the number before the rows",
         With(row + u"/a"_s, 0, With(card + u"/number"_s, 0)),
         {.cardAt = 2},
         u"номер «number» вне диапазона 1 … 1000000."_s},
        {"an earlier card first",
         With(u"sheets/0/cards/3/number"_s, 0.5, With(card + u"/rows"_s, 1)),
         {.card = 42},
         u"«rows» — не массив."_s},
        {"an earlier row first",
         With(u"sheets/0/cards/1/rows/0/answer"_s, 2, With(row + u"/lead"_s, 1)),
         {.card = 42, .row = 1},
         u"«answer» — не строка."_s},
        {"the count of cards before a card",
         With(u"sheets/0/cards/0"_s, 1, Resized(u"sheets/0/cards"_s, 3)),
         {},
         u"в «cards» должно быть ровно четыре карточки, а их 3."_s},
        {"the count of sheets before a sheet",
         With(u"sheets/0"_s, 1, Resized(u"sheets"_s, 2)),
         {.file = true},
         u"в «sheets» должен быть ровно один лист, а их 2."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetFileResult result = ParseSheetFile(c.document);
        EXPECT_FALSE(result.sheet.has_value());
        const Refusal refusal = RefusalOf(result.error);
        EXPECT_EQ(refusal.place, c.place) << result.error.toStdString();
        EXPECT_EQ(refusal.what.toStdString(), c.what.toStdString());
    }
}

// A card is named as it reads, by the number printed on it, not by its place
// on the sheet; only a card with no usable number is named by its place.
TEST(SheetFile, NamesACardByTheNumberPrintedOnIt) {
    std::vector<SheetRecord> sheets(3, SampleSheet());
    // Numbers the twelve cards 21 to 32 across the three sheets: k = 6 is card 27, the third card
    // of the second sheet. Number and place thus differ everywhere, and a message that mixed them
    // up would show.
    for (std::size_t k = 0; k < 12; ++k) sheets[k / 4].cards[k % 4].number = 21 + int(k);
    const QByteArray set = SheetsToJson(sheets);
    // The second sheet by itself is a valid sheet file, as a file may start at any number. Its
    // messages name no sheet, while the same card in the set is placed on sheet 2.
    const QByteArray one = SheetsToJson({&sheets[1], 1});  // cards 25 to 28
    // The doubled key is made by replacing text, since a QJsonObject holds one value for each key
    // and could not express it. The card whose number is the string "31" has no usable number, so
    // it is expected by its place, third on sheet 3.
    const struct {
        const char* name;
        QByteArray document;
        bool set;
        Place place;
    } cases[] = {
        {"a row of a sheet file's first card",
         With(u"sheets/0/cards/0/rows/1/a"_s, 0, one),
         false,
         {.card = 25, .row = 2}},
        {"a sheet file's last card", With(u"sheets/0/cards/3/rows"_s, 1, one), false, {.card = 28}},
        {"a row of a set's second sheet",
         With(u"sheets/1/cards/0/rows/4/c"_s, 60, set),
         true,
         {.sheet = 2, .card = 25, .row = 5}},
        {"a card with an extra key",
         With(u"sheets/0/cards/1/title"_s, 1, one),
         false,
         {.card = 26}},
        {"a key twice in a set's row",
         QByteArray(set).replace(R"("number":27,"rows":[{"a":2,)",
                                 R"("number":27,"rows":[{"a":2,"a":2,)"),
         true,
         {.sheet = 2, .card = 27, .row = 1}},
        {"a set's card without a number",
         With(u"sheets/2/cards/2/number"_s, u"31"_s, set),
         true,
         {.sheet = 3, .cardAt = 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(c.document, c.set);
        EXPECT_FALSE(parsed.loaded);
        EXPECT_EQ(RefusalOf(parsed.problem).place, c.place) << parsed.problem.toStdString();
    }
}

class SheetFileOnDisk : public testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test writes to a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Returns the full path, ready for LoadSheetFile. The checks are EXPECT because a failing
    // ASSERT returns without a value, which a function returning a QString cannot do.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        // Being local, the file is closed when the function returns, so its bytes are written out
        // before the caller opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // GoogleTest builds a new fixture object for each test, so each gets its own folder, which is
    // removed with its files when the object is destroyed.
    QTemporaryDir dir_;
};

TEST_F(SheetFileOnDisk, LoadsAWrittenSheet) {
    const SheetFileResult result = LoadSheetFile(Write(u"sheet.json"_s, SampleJson()));
    ASSERT_TRUE(result.sheet.has_value()) << result.error.toStdString();
    EXPECT_EQ(*result.sheet, SampleSheet());
}

TEST_F(SheetFileOnDisk, SizeLimit) {
    // Padding after the document keeps it valid JSON, so only the size counts.
    QByteArray padded = SampleJson();
    // Fills up to exactly kMaxFileBytes, which must still load; one more space below must tip it
    // over, so the limit itself is included.
    padded += QByteArray(sheet_file_limits::kMaxFileBytes - padded.size(), ' ');
    const SheetFileResult atLimit = LoadSheetFile(Write(u"at.json"_s, padded));
    EXPECT_TRUE(atLimit.sheet.has_value()) << atLimit.error.toStdString();

    const SheetFileResult over = LoadSheetFile(Write(u"over.json"_s, padded + ' '));
    EXPECT_FALSE(over.sheet.has_value());
    EXPECT_TRUE(over.error.contains(u"больше 1 МиБ"_s)) << over.error.toStdString();
}

TEST_F(SheetFileOnDisk, RefusesWhatCannotBeRead) {
    // Three ways for opening to fail: no such file, no such parent folder, and a path that exists
    // but is a folder.
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing file", dir_.filePath(u"missing.json"_s)},
        {"under a missing folder", dir_.filePath(u"no/such/sheet.json"_s)},
        {"a folder", dir_.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetFileResult result = LoadSheetFile(c.path);
        EXPECT_FALSE(result.sheet.has_value());
        const std::string message = result.error.toStdString();
        EXPECT_TRUE(result.error.startsWith(u"Не удалось"_s)) << message;
        // The path must appear just as it was passed in, so the user can tell which file is meant;
        // the check after it uses the path's position to make sure that more text follows.
        EXPECT_TRUE(result.error.contains(c.path)) << message;
        // The system's reason follows the path.
        EXPECT_GT(result.error.size(), result.error.indexOf(c.path) + c.path.size() + 4) << message;
    }
}
