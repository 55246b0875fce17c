// Rows of equations not in standard form: on the classic card, in the key,
// and in the set's file.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/ranges.h"
#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/page_painter.h"
#include "sheet/sheet_file.h"
#include "sheet/solution_key.h"
#include "sheet/textbook_page.h"
#include "sheet/utf8.h"
#include "ui/pdf_tools.h"

using namespace Qt::StringLiterals;

namespace {

ClassSet Nonstandard(int sheets, AnswerPlacement answers = AnswerPlacement::Beside,
                     GeneratorSettings settings = {}) {
    std::optional<ClassSet> set = MakeClassSet(
        {settings, sheets, {.kind = EquationKind::Nonstandard, .answers = answers}}, ",");
    EXPECT_TRUE(set.has_value());
    return set.value_or(ClassSet{});
}

// The widest equation of each shape: every number two digits and negative
// where the shape lets it be, a multiple of 30 where its numbers multiply.
const PrintedEquation kWidest[] = {
    {EquationShape::Sides, {-30, -30, -30, -30, -30}},
    {EquationShape::Product, {10, -9, -3, -9, -30, 0}},
    {EquationShape::Square, {5, -9, -30, -30}},
    {EquationShape::Times, {-30, -9, -30, -30}},
};

// A row's JSON object in a set's file, edited and put back.
QByteArray WithFirstRow(const QByteArray& json, const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonArray sheets = root.value(u"sheets"_s).toArray();
    QJsonObject sheet = sheets[0].toObject();
    QJsonArray cards = sheet.value(u"cards"_s).toArray();
    QJsonObject card = cards[0].toObject();
    QJsonArray rows = card.value(u"rows"_s).toArray();
    QJsonObject row = rows[0].toObject();
    edit(row);
    rows[0] = row;
    card[u"rows"_s] = rows;
    cards[0] = card;
    sheet[u"cards"_s] = cards;
    sheets[0] = sheet;
    root[u"sheets"_s] = sheets;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void EditPrinted(QJsonObject& row, const QString& key, const QJsonValue& value) {
    QJsonObject printed = row.value(u"printed"_s).toObject();
    printed[key] = value;
    row[u"printed"_s] = printed;
}

}  // namespace

// Every row of the kind carries its printed equation, in standard form its
// own A, B, C, drawn again the same from the same set number.
TEST(PrintedRows, EveryRowPrintedAsItsOwnEquation) {
    for (const GeneratorSettings& ranges : {GeneratorSettings{}, WidestRanges()}) {
        const ClassSet set = Nonstandard(10, AnswerPlacement::Beside, ranges);
        EXPECT_EQ(set, Nonstandard(10, AnswerPlacement::Beside, ranges));
        for (const SheetRecord& sheet : set.sheets)
            for (const CardRecord& card : sheet.cards)
                for (const RowRecord& row : card.rows) {
                    ASSERT_TRUE(row.printed.has_value());
                    EXPECT_TRUE(Printable(*row.printed));
                    EXPECT_EQ(StandardFormOf(*row.printed), (Quadratic{row.a, row.b, row.c}));
                }
    }
    const ClassSet all = *MakeClassSet({GeneratorSettings{}, 3, {}}, ",");
    for (const SheetRecord& sheet : all.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows) EXPECT_FALSE(row.printed.has_value());
}

// The classic card has no room for them: the cards are set as the textbook
// sets them, whatever look was asked, and a file says so.
TEST(PrintedRows, SetAsTheTextbookSetsThem) {
    const std::optional<ClassSet> set = MakeClassSet(
        {GeneratorSettings{},
         1,
         {.kind = EquationKind::Nonstandard, .style = {CardLook::Classic, {}, {}, {}}}},
        ",");
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->style.look, CardLook::Textbook);
    const QByteArray json = SheetsToJson(set->sheets, LookOf(*set));
    EXPECT_TRUE(json.contains("\"look\":\"textbook\""));
    EXPECT_EQ(ParseSheetSetFile(QByteArray(json).replace(",\"look\":\"textbook\"", "")).error,
              u"Файл: уравнения вида «не в стандартном виде» бывают только с «look»: textbook."_s);
}

// The widest equation of every shape, in the sheet's own font on a portrait
// page: the PDF's words of each card inside its frame, the equations' words
// in their order, none over another.
TEST(PrintedRows, TheWidestOfEachShapeFitsItsCard) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ClassSet set = Nonstandard(1);
    std::size_t k = 0;
    QStringList equations;
    for (CardRecord& card : set.sheets[0].cards)
        for (RowRecord& row : card.rows) {
            row.printed = kWidest[k++ % std::size(kWidest)];
            equations << FromUtf8(PrintedText(*row.printed)).split(u' ');
        }
    const TextbookPage page = TextbookPageOf(set, set.sheets[0], QSize(794, 1123));
    EXPECT_EQ(page.pixelSize, 19);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cards.pdf"_s);
    QString error;
    ASSERT_TRUE(WritePagesPdf(path, set, PageOrientation::Portrait, &error)) << error.toStdString();
    constexpr double kPoints = 72.0 / 96.0;
    const std::vector<PdfWord> words = PdfWords(path);
    QString shown;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QRectF box(words[i].box.topLeft() / kPoints, words[i].box.size() / kPoints);
        if (!box.intersects(QRectF(QPointF(38, 38), QPointF(794 - 38, 1123 - 38))))
            continue;  // the set's line or the page's place, in the margins
        const auto card = std::ranges::find_if(
            page.cards, [&](const TextbookCard& c) { return QRectF(c.frame).contains(box); });
        EXPECT_NE(card, page.cards.end()) << words[i].text.toStdString();
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(words[i].box.intersects(words[j].box));
        shown += words[i].text + u' ';
    }
    for (const QString& word : equations) {
        const qsizetype at = shown.indexOf(word + u' ');
        ASSERT_GE(at, 0) << word.toStdString() << " in " << shown.toStdString();
        shown.remove(0, at + word.size() + 1);
    }
}

// The key starts each solution from the equation as printed.
TEST(PrintedRows, TheKeySolvesFromThePrintedEquation) {
    ClassSet set = Nonstandard(1, AnswerPlacement::Solutions);
    RowRecord& row = set.sheets[0].cards[0].rows[0];
    row = {1,  -1, -12,
           {}, {}, {},
           {}, {}, PrintedEquation{EquationShape::Product, {1, -3, 1, 2, 0, 6}}};
    const std::vector<KeyPage> pages =
        SolutionKeyPages(set, QSize(794, 1123), QFontMetrics(SheetFont()));
    ASSERT_FALSE(pages.empty());
    const QString first = pages[0].cards[0].lines[0].placed.text;
    EXPECT_EQ(first, u"1)  (x − 3)(x + 2) = 6; x² − x − 6 = 6; x² − x − 12 = 0"_s);
    QString steps;
    for (const KeyLine& line : pages[0].cards[0].lines) steps += line.placed.text + u' ';
    EXPECT_TRUE(steps.contains(u"D = b² − 4ac = (−1)² − 4·1·(−12) = 49"_s)) << steps.toStdString();
    EXPECT_TRUE(steps.contains(u"Ответ: −3; 4. 2)"_s)) << steps.toStdString();
}

// The file records each row's printed equation and takes back only one
// the program prints, brought to exactly the row's A, B, C.
TEST(PrintedRows, TheFileRefusesAnEquationThatIsNotTheRows) {
    const ClassSet set = Nonstandard(2);
    const QByteArray json = SheetsToJson(set.sheets, LookOf(set));
    const PrintedEquation& first = *set.sheets[0].cards[0].rows[0].printed;
    const QString text = FromUtf8(PrintedText(first));
    const QString place = u"Лист 1, карточка 1, строка 1: "_s;
    ASSERT_TRUE(json.contains(u"\"text\":\"%1\""_s.arg(text).toUtf8()));

    PrintedEquation shifted = first;  // a right side of one more
    shifted.numbers.back() += shifted.numbers.back() < 30 ? 1 : -1;
    const Quadratic other = StandardFormOf(shifted);
    const QString shiftedText = FromUtf8(PrintedText(shifted));
    QJsonArray shiftedNumbers;
    for (const std::int32_t n : shifted.numbers) shiftedNumbers.append(n);
    QJsonArray tooFew;
    for (std::size_t i = 0; i + 1 < first.numbers.size(); ++i) tooFew.append(first.numbers[i]);
    QJsonArray outOfRange = shiftedNumbers;
    outOfRange[0] = 31;
    const QString shape = FromUtf8(std::string(NamesOf(first.shape).name));

    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"as written", json, u""_s},
        {"no printed equation",
         WithFirstRow(json, [](QJsonObject& row) { row.remove(u"printed"_s); }),
         place + u"нет ключа «printed»."_s},
        {"a shape no equation has",
         WithFirstRow(json, [](QJsonObject& row) { EditPrinted(row, u"shape"_s, u"cube"_s); }),
         place +
             u"«shape» — не вид записи уравнения: нужно одно из sides, product, square, times."_s},
        {"a number too few",
         WithFirstRow(json, [&](QJsonObject& row) { EditPrinted(row, u"numbers"_s, tooFew); }),
         place + u"в «numbers» должно быть чисел: %1 (вид «%2»), а их %3."_s.arg(
                     QString::number(first.numbers.size()), shape,
                     QString::number(first.numbers.size() - 1))},
        {"a number past 30",
         WithFirstRow(json, [&](QJsonObject& row) { EditPrinted(row, u"numbers"_s, outOfRange); }),
         place + u"в «numbers» не целое число от −30 … 30."_s},
        {"another equation, its text with it",
         WithFirstRow(json,
                      [&](QJsonObject& row) {
                          EditPrinted(row, u"numbers"_s, shiftedNumbers);
                          EditPrinted(row, u"text"_s, shiftedText);
                      }),
         place + u"уравнение «%1» приводится к виду %2, а не к коэффициентам строки."_s.arg(
                     shiftedText, FromUtf8(PolynomialText(other.a, other.b, other.c) + " = 0"))},
        {"the text of another equation",
         WithFirstRow(json, [&](QJsonObject& row) { EditPrinted(row, u"text"_s, shiftedText); }),
         place + u"текст «text» не соответствует числам: должно быть «%1»."_s.arg(text)},
        {"a printed equation in a file of the main window's kind",
         QByteArray(json).replace("\"kind\":\"nonstandard\",", ""),
         place + u"«printed» бывает только у уравнений вида «не в стандартном виде»."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult loaded = ParseSheetSetFile(c.bytes);
        EXPECT_EQ(loaded.error.toStdString(), c.error.toStdString());
        if (c.error.isEmpty()) {
            EXPECT_EQ(loaded.sheets, set.sheets);
        }
    }
}
