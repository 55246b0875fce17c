/*
 * Checks whole class sets from making to file and back, by asserting on what MakeClassSet returns.
 * Most tests call Make for a set, then either walk its sheets, cards and rows, or turn it to JSON
 * with SheetsToJson and LookOf and read it back with ParseSheetSetFile. Refusals are tested by
 * editing the bytes of a good file and comparing the loader's error text. The draws are
 * repeatable, so exact row counts, card numbers and messages can be expected. A change to the
 * drawing order can therefore break tests that look unrelated to it.
 */
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "common/fill_shown.h"
#include "common/ranges.h"
#include "generator/normal_form.h"
#include "os/export_output.h"
#include "refusal_place.h"
#include "sheet/answer_key.h"
#include "sheet/class_set.h"
#include "sheet/fill.h"
#include "sheet/page_painter.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_json_edits.h"

using namespace Qt::StringLiterals;

namespace {

// Key tests run with both shapes because the page size decides how many cards a key page holds.
const QSize kPortrait(794, 1123);
const QSize kLandscape(1123, 794);

// Uses EXPECT, as ASSERT needs a function that returns void. On failure the caller gets an empty
// set and the test goes on. The answers' decimal separator is a comma throughout.
ClassSet Make(int sheets, SetChoices choices = {}, GeneratorSettings settings = {},
              Language language = Language::Russian) {
    std::optional<ClassSet> set = MakeClassSet({settings, sheets, choices, language}, ",");
    EXPECT_TRUE(set.has_value());
    return set ? *set : ClassSet{};
}

// A PDF without the moment it was made, which is all that differs between two runs.
QByteArray Timeless(const QString& path) {
    // Latin-1 maps each byte to one character and back, so the binary streams inside the PDF
    // survive the trip through QString. Decoding as UTF-8 would damage them.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    // The pattern runs to the first closing parenthesis, so the whole date entry goes, whatever
    // moment it holds.
    return text.remove(QRegularExpression(u"/CreationDate \\([^)]*\\)"_s)).toLatin1();
}

}  // namespace

// Set number 0 with repeats allowed and answers beside: the presses' sheets,
// the export's bytes of before the set existed.
TEST(ClassSet, SetZeroIsThePressesOfAFreshStart) {
    const ClassSet set = Make(5);
    // The sheet, the settings and the draw state live outside the loop: each press goes on from
    // the card number and the random state the last one left. Fresh ones inside the loop would
    // give the first sheet five times.
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    QTemporaryDir dir;
    ExportOutput presses(dir.filePath(u"presses.pdf"_s));
    QString error;
    ASSERT_TRUE(presses.Open(&error));
    SheetPdfWriter pdf(presses.Device());
    // Stops here if the count is wrong, since the loop below runs over the set's sheets and would
    // otherwise compare PDFs of different lengths.
    ASSERT_EQ(set.sheets.size(), 5u);
    for (const SheetRecord& record : set.sheets) {
        ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
        EXPECT_EQ(record, sheet.Record());
        // The callback holds the sheet by reference and the next turn refills that same sheet, so
        // the page has to be painted before then.
        pdf.AddPage(sheet.Orientation(), [&sheet](QPainter& painter, const QPaintDevice& device) {
            PaintPage(painter, device, sheet);
        });
    }
    // The writer ends the document on the device first, and then the output is finished. Only
    // after both can the file be read and compared.
    pdf.Finish();
    ASSERT_TRUE(presses.Finish(&error));
    // A set with no choices made has no line of its own to print, which the byte comparison below
    // also depends on.
    EXPECT_TRUE(set.mark.isEmpty());
    ASSERT_TRUE(WritePagesPdf(dir.filePath(u"set.pdf"_s), set, PageOrientation::Portrait, &error));
    EXPECT_EQ(Timeless(dir.filePath(u"set.pdf"_s)), Timeless(dir.filePath(u"presses.pdf"_s)));
}

TEST(ClassSet, ASetNumberGivesOtherSheetsAgainAndAgain) {
    // Zero, one and two are made from the same settings, so the set number alone accounts for the
    // difference in their sheets.
    const ClassSet zero = Make(3);
    const ClassSet one = Make(3, {.setNumber = 1});
    // Makes the set a second time from scratch: the same number has to give equal records, not
    // merely similar ones.
    EXPECT_EQ(one.sheets, Make(3, {.setNumber = 1}).sheets);
    EXPECT_NE(one.sheets, zero.sheets);
    EXPECT_NE(one.sheets, Make(3, {.setNumber = 2}).sheets);
    // The cards are numbered on across the set from the first card.
    GeneratorSettings from10;
    // CardCounter is the last number used, so the first card gets 10. With four cards a sheet, the
    // second sheet starts at 14 and its last card, cards[3], is 17.
    from10.CardCounter = 9;
    const ClassSet numbered = Make(2, {.setNumber = 1}, from10);
    EXPECT_EQ(numbered.sheets[0].cards[0].number, 10);
    EXPECT_EQ(numbered.sheets[1].cards[3].number, 17);
    // The line prints negative bounds with the typographic minus, not a hyphen, so the expected
    // text has to use the same character.
    EXPECT_EQ(one.mark,
              u"Комплект 1, повторы разрешены; A от −10 до 9, B от −10 до 9, C от −10 до 9"_s);
}

TEST(ClassSet, EmptyRangesMakeNoSet) {
    GeneratorSettings none;
    // With both bounds at zero the leading coefficient can only be zero, so there is no quadratic
    // to draw. MakeClassSet is called directly because Make would report the missing set as a
    // failure.
    none.AMin = 0;
    none.AMax = 0;
    EXPECT_FALSE(MakeClassSet({none, 3, {}}, ",").has_value());
}

TEST(ClassSet, WithoutRepeatsEightDefaultSheetsUseAll131EquationsFirst) {
    // Eight sheets of four cards with five rows give 160 rows, 29 more than the 131 different
    // equations, so the list has to start a second round.
    const ClassSet set = Make(8, {.noRepeat = true});
    std::vector<std::tuple<int, int, int>> rows;
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows) {
                // Rows are compared by normal form, the measure by which the 131 equations are
                // counted, and not by the coefficients as drawn.
                const NormalForm f = NormalFormOf(row.a, row.b, row.c);
                rows.emplace_back(f.a, f.b, f.c);
            }
    ASSERT_EQ(rows.size(), 160u);
    // A set built from 131 rows has 131 members only if no two of them are equal.
    EXPECT_EQ(std::set(rows.begin(), rows.begin() + 131).size(), 131u);
    // The seventh sheet is the hard one. It holds rows 120 to 139 counted from zero: eleven end
    // the first round and nine begin the second, yet no equation may appear twice on the sheet.
    for (std::ptrdiff_t k = 0; k < 8; ++k)
        EXPECT_EQ(std::set(rows.begin() + 20 * k, rows.begin() + 20 * (k + 1)).size(), 20u);
    // Number 0 gets a line once another choice, here no repeats, departs from the defaults.
    EXPECT_TRUE(set.mark.startsWith(u"Комплект 0, без повторов; "_s));
}

// Without repeats a task does not come again until the ranges' tasks are
// used up: for vieta-other an equation comes back with the other
// coefficient hidden or the other root given, never as the same task.
TEST(ClassSet, WithoutRepeatsEveryTaskOnceUntilAllAreUsed) {
    const struct {
        EquationKind kind;
        // Chosen so that the rows just pass the number of tasks at 20 rows a sheet: 180 against
        // 172, 60 against 43, 80 against 65 and 300 against 291.
        int sheets;
        std::size_t tasks;  // the default ranges', as the README counts them
    } cases[] = {{EquationKind::VietaOther, 9, 172},
                 {EquationKind::VietaGuess, 3, 43},
                 {EquationKind::VietaCompose, 4, 65},
                 {EquationKind::VietaSum, 15, 291}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NamesOf(c.kind).option));
        const ClassSet set = Make(c.sheets, {.kind = c.kind, .noRepeat = true});
        // A task is told apart by its b and c together with what is given. For vieta-other the
        // last two fields keep apart tasks that share an equation, and without them those would
        // count as repeats.
        std::vector<std::tuple<int, int, int, int>> tasks;
        for (const SheetRecord& sheet : set.sheets)
            for (const CardRecord& card : sheet.cards)
                for (const RowRecord& row : card.rows)
                    tasks.emplace_back(row.b, row.c, static_cast<int>(row.given.hidden),
                                       row.given.root);
        // Guards the checks below: there must be a full first round to slice off, and at least one
        // row after it.
        ASSERT_GT(tasks.size(), c.tasks);
        const auto first = tasks.begin() + static_cast<std::ptrdiff_t>(c.tasks);
        // The first round has no repeats, so its distinct tasks number exactly as many as its
        // rows.
        EXPECT_EQ(std::set(tasks.begin(), first).size(), c.tasks);
        // The rows after the first round add nothing new, so the count of distinct tasks stays the
        // same. A larger number would mean that the pool was counted too small.
        EXPECT_EQ(std::set(tasks.begin(), tasks.end()).size(), c.tasks);  // every one came
        for (std::size_t k = 0; k < set.sheets.size(); ++k) {
            // The change of rounds can fall inside a sheet. For vieta-other the ninth sheet takes
            // the last 12 of the 172 tasks and then 8 from the new round, and all 20 must still
            // differ.
            const auto sheet = tasks.begin() + static_cast<std::ptrdiff_t>(20 * k);
            EXPECT_EQ(std::set(sheet, sheet + 20).size(), 20u) << "sheet " << k + 1;
        }
    }
}

TEST(ClassSet, PagesOfTheSet) {
    const struct {
        int sheets;
        AnswerPlacement answers;
        PageOrientation orientation;
        // The sheets plus, for a separate key, the cards divided by the cards a key page holds,
        // rounded up. 32 cards at 14 a page fill 14, 14 and 4, so three pages; 120 cards need
        // nine.
        int pages;
    } cases[] = {
        {1, AnswerPlacement::Beside, PageOrientation::Portrait, 1},
        {1, AnswerPlacement::Separate, PageOrientation::Portrait, 2},
        {3, AnswerPlacement::Separate, PageOrientation::Portrait, 3 + 1},    // 12 cards
        {8, AnswerPlacement::Separate, PageOrientation::Portrait, 8 + 3},    // 32 cards, 14 a page
        {8, AnswerPlacement::Separate, PageOrientation::Landscape, 8 + 3},   // 12 a page
        {30, AnswerPlacement::Separate, PageOrientation::Portrait, 30 + 9},  // 120 cards
        {100, AnswerPlacement::Beside, PageOrientation::Portrait, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheets << " sheets");
        const ClassSet set = Make(c.sheets, {.answers = c.answers});
        // The orientation changes how many cards a key page takes, while a card sheet is one page
        // either way.
        EXPECT_EQ(PagePainter(set, c.orientation).Count(), c.pages);
    }
    // The page counts in the table rest on these two capacities. If the key's layout changes, both
    // have to be worked out again.
    EXPECT_EQ(KeyCardsPerPage(kPortrait), 14);
    EXPECT_EQ(KeyCardsPerPage(kLandscape), 12);
}

// Every card in order, its header and its five answers as the strips show
// them, each text inside its column and above the bottom margin.
TEST(ClassSet, TheKeyHoldsTheStripsOfTheSameSet) {
    // Nine sheets have 36 cards, so the key runs over three pages in either shape: 14, 14 and 8 in
    // portrait, 12 on each in landscape.
    for (const QSize page : {kPortrait, kLandscape}) {
        const ClassSet set =
            Make(9, {.setNumber = 7, .answers = AnswerPlacement::Separate}, WidestRanges());
        // Gathers the key over all its pages before comparing, so a card lost or doubled at a page
        // break shows up.
        std::vector<QString> key;
        const QFontMetrics metrics(SheetFont());
        for (const KeyPage& keyPage : AnswerKeyPages(set, page)) {
            const std::vector<PlacedText> texts = TextsOf(keyPage);
            ASSERT_FALSE(texts.empty());
            EXPECT_TRUE(texts.front().text.startsWith(u"Ответы к карточкам "_s));
            // Starts at 1 because the first text is the page's title, checked above, which has no
            // counterpart on the strips.
            for (std::size_t i = 1; i < texts.size(); ++i) {
                key.push_back(texts[i].text);
                const int right = texts[i].topLeft.x() + metrics.horizontalAdvance(texts[i].text);
                // Columns start at 40 and then every 349. Taking the remainder off gives the left
                // edge of the text's column, and adding 349 gives the start of the next. For x =
                // 400 the remainder is 11, so the column runs from 389 to 738.
                const int columnRight =
                    texts[i].topLeft.x() - (texts[i].topLeft.x() - 40) % 349 + 349;
                // The last column can end at the margin instead: in landscape the one starting at
                // 738 would reach 1087, but the page stops at 1123 − 38 = 1085.
                EXPECT_LT(right, std::min(columnRight, page.width() - 38))
                    << texts[i].text.toStdString();
                // The position is the text's top left corner, so the line height has to be added
                // to find its lower edge.
                EXPECT_LT(texts[i].topLeft.y() + metrics.height(), page.height() - 38);
            }
        }
        // Builds the expected key from the records themselves: one header and five answers a card,
        // 216 texts for the 36 cards.
        std::vector<QString> strips;
        for (const SheetRecord& sheet : set.sheets)
            for (const CardRecord& card : sheet.cards) {
                strips.push_back(u"Ответы к карточке %1"_s.arg(card.number));
                for (const RowRecord& row : card.rows) strips.push_back(row.answer);
            }
        // Comparing whole lists checks the order as well as the contents, and catches extra texts
        // on either side.
        EXPECT_EQ(key, strips);
    }
}

TEST(ClassSet, ASetFileHoldsUpToAThousandSheets) {
    // Makes the largest set allowed, 20,000 rows, so the size check below measures a full file.
    const ClassSet set = Make(sheet_file_limits::kMaxSetSheets, {.noRepeat = true}, WidestRanges());
    const QByteArray json = SheetsToJson(set.sheets);
    // The loader's limits on sheets and on bytes have to agree: a set of the most sheets must not
    // be too big a file to read back.
    EXPECT_LT(json.size(), sheet_file_limits::kMaxSetFileBytes);
    const SheetSetFileResult all = ParseSheetSetFile(json);
    EXPECT_EQ(all.sheets, set.sheets) << all.error.toStdString();

    // One sheet past the limit, made by repeating the first. The refusal names the count found,
    // 1001, and no sheets come back.
    std::vector<SheetRecord> tooMany = set.sheets;
    tooMany.push_back(set.sheets.front());
    const SheetSetFileResult refused = ParseSheetSetFile(SheetsToJson(tooMany));
    EXPECT_TRUE(refused.sheets.empty());
    EXPECT_EQ(refused.error, u"Файл: в «sheets» должно быть от 1 до 1000 листов, а их 1001."_s);

    std::vector<SheetRecord> two(set.sheets.begin(), set.sheets.begin() + 2);
    // Breaks one coefficient at zero-based indices. The loader reports places counted from one,
    // and cards by their number in the set: the third card of the second sheet is 4 + 3 = 7, and
    // its fourth row is row 4.
    two[1].cards[2].rows[3].a = 0;
    // Splits the error text into the place and the reason, so that each can be checked alone.
    const Refusal refusal = RefusalOf(ParseSheetSetFile(SheetsToJson(two)).error);
    EXPECT_EQ(refusal.place, (Place{.sheet = 2, .card = 7, .row = 4}));
    EXPECT_EQ(refusal.what, u"коэффициент «a» равен нулю."_s);
    // A file of one sheet reads either way.
    EXPECT_EQ(ParseSheetSetFile(SheetsToJson({two.data(), 1})).sheets.size(), 1u);
}

// A set's file keeps all that shapes its pages: every kind, every place of
// the answers, the name line and the set's line come back as they were
// saved, and a file with none of them reads as it always did.
TEST(ClassSet, AFileKeepsAllThatShapesItsPages) {
    for (const Language language : {Language::Russian, Language::English})
        for (const KindNames& names : kKindNames)
            for (const AnswerPlacement answers :
                 {AnswerPlacement::Beside, AnswerPlacement::Separate, AnswerPlacement::Solutions})
                for (const bool marked : {false, true}) {
                    SCOPED_TRACE(std::string(names.option) + " " +
                                 std::to_string(static_cast<int>(answers)) +
                                 (marked ? " set 7, no repeats, name line" : "") +
                                 (language == Language::English ? " in English" : ""));
                    // The unmarked set still carries the kind, the answers' place and the
                    // language, so each of these is also tested without the marked choices beside
                    // it.
                    const ClassSet set = Make(3,
                                              {.setNumber = marked ? 7 : 0,
                                               .kind = names.kind,
                                               .noRepeat = marked,
                                               .answers = answers,
                                               .nameLine = marked},
                                              {}, language);
                    // A kind other than All is enough to give a set its line. The answers' place
                    // and the language do not bring one.
                    EXPECT_EQ(set.mark.isEmpty(), !marked && names.kind == EquationKind::All);
                    const QByteArray json = SheetsToJson(set.sheets, LookOf(set));
                    // A look equal to the default writes no keys, so the file opens straight with
                    // its sheets. This keeps plain files in their old form.
                    EXPECT_EQ(json.startsWith("{\"sheets\":"), LookOf(set) == SheetFileLook{});
                    // The language, when it is written, has to be the first key; later tests cut
                    // it out by its exact text.
                    EXPECT_EQ(json.startsWith("{\"lang\":\"en\","), language == Language::English);
                    const SheetSetFileResult loaded = ParseSheetSetFile(json);
                    ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
                    EXPECT_EQ(loaded.sheets, set.sheets);
                    EXPECT_EQ(loaded.look, LookOf(set));
                }
}

// A file of English pages says so, and its rows are checked against the
// English texts: a Russian answer in it, or its English answers in a file
// that does not say so, are refused, as is a language no file is written in.
TEST(ClassSet, AFileChecksItsTextsInItsLanguage) {
    // Roots is the kind used because its answers include a fixed phrase, which differs between the
    // languages.
    const ClassSet set = Make(1, {.kind = EquationKind::Roots}, {}, Language::English);
    const QByteArray json = SheetsToJson(set.sheets, LookOf(set));
    // The edit below replaces this phrase. If the draw held none, the edited file would equal the
    // good one and the case would prove nothing.
    ASSERT_TRUE(json.contains("no real roots"));
    const SheetSetFileResult english = ParseSheetSetFile(json);
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    EXPECT_EQ(english.look.language, Language::English);

    // The copy matters: replace changes a QByteArray in place, and the other cases need the
    // original bytes.
    const QByteArray russianRow =
        QByteArray(json).replace("no real roots", u"корней нет"_s.toUtf8());
    // Without the key the file counts as Russian, so its English answers no longer match the texts
    // their coefficients give.
    const QByteArray unsaid = QByteArray(json).replace("\"lang\":\"en\",", "");
    // Russian is said by leaving the key out, so naming it is refused with the same message as an
    // unknown language or a number.
    const QString language = u"Файл: «lang» — не язык листа: нужно en."_s;
    const struct {
        const char* name;
        QByteArray bytes;
        // Only the start is compared, since the card and row named depend on where the draw first
        // put a text that differs.
        QString says;  // the start of the refusal
    } cases[] = {
        {"a Russian answer in an English file", russianRow, u"Карточка "_s},
        {"English answers in a file without its language", unsaid, u"Карточка "_s},
        {"Russian said", QByteArray(json).replace("\"en\"", "\"ru\""), language},
        {"a language without pages", QByteArray(json).replace("\"en\"", "\"de\""), language},
        {"a language not a text", QByteArray(json).replace("\"en\"", "1"), language},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult loaded = ParseSheetSetFile(c.bytes);
        EXPECT_TRUE(loaded.error.startsWith(c.says)) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.sheets.empty());
    }
}

// The set's line prints on every page: the loader takes only a line that
// reads on the page as in the file, of the length a set's line can have.
TEST(ClassSet, AFileRefusesALookItCouldNotHaveWritten) {
    const ClassSet set = Make(1, {});
    const QByteArray json = SheetsToJson(set.sheets);
    // Puts one more key in front of the sheets. This works because a default set's file begins
    // with exactly these bytes.
    const auto with = [&](const QByteArray& member) {
        return QByteArray(json).replace("{\"sheets\"", "{" + member + ",\"sheets\"");
    };
    // The text goes between the quotes unescaped, so a case can write JSON escapes itself: a
    // doubled backslash in the source leaves one in the file, and the loader's JSON reader turns
    // it into the character.
    const auto mark = [&](const QByteArray& text) { return with("\"mark\":\"" + text + "\""); };
    const QString answers = u"Файл: «answers» — не место ответов: нужно separate или solutions."_s;
    // Filled in with the character's code as four capital hex digits. When a line holds two
    // refused characters, the first is named: the bidi isolate case reports 2066, not 2069. A lone
    // surrogate is reported as FFFD.
    const QString hidden = u"Файл: в строке комплекта «mark» недопустимый символ U+%1."_s;
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"the answers beside, said", with(R"("answers":"beside")"), answers},
        {"a place no set has", with(R"("answers":"under")"), answers},
        {"answers a number", with(R"("answers":2)"), answers},
        {"a mark not a text", with(R"("mark":true)"), u"Файл: «mark» — не строка."_s},
        {"an empty mark", mark(""), u"Файл: строка комплекта «mark» пуста."_s},
        {"a mark of spaces", mark("   "), u"Файл: строка комплекта «mark» пуста."_s},
        {"a mark of 241 characters", mark(QByteArray(241, 'x')),
         u"Файл: строка комплекта «mark» длиннее 240 символов."_s},
        {"a bell", mark("x\\u0007"), hidden.arg(u"0007")},
        {"a line break", mark("Комплект 1\\nКлюч у ученика"), hidden.arg(u"000A")},
        {"a tab", mark("x\\ty"), hidden.arg(u"0009")},
        {"a line separator", mark("x\\u2028y"), hidden.arg(u"2028")},
        {"a zero-width space", mark("x\\u200by"), hidden.arg(u"200B")},
        {"a soft hyphen", mark("x\\u00ady"), hidden.arg(u"00AD")},
        {"a left-to-right mark", mark("x\\u200ey"), hidden.arg(u"200E")},
        {"a right-to-left override", mark("Комплект \\u202e7 ,1"), hidden.arg(u"202E")},
        {"a bidi isolate", mark("x\\u2066y\\u2069"), hidden.arg(u"2066")},
        {"an escaped byte order mark", mark("\\ufeffКомплект 1"), hidden.arg(u"FEFF")},
        {"a no-break space", mark("x\\u00a0y"), hidden.arg(u"00A0")},
        {"an ideographic space", mark("x\\u3000y"), hidden.arg(u"3000")},
        {"a blank letter", mark("x\\u3164y"), hidden.arg(u"3164")},
        {"a blank braille pattern", mark("x\\u2800y"), hidden.arg(u"2800")},
        {"a combining accent", mark("x\\u0301"), hidden.arg(u"0301")},
        {"a combining grapheme joiner", mark("x\\u034fy"), hidden.arg(u"034F")},
        {"an Arabic letter", mark("x \\u0627"), hidden.arg(u"0627")},
        {"a Hebrew letter", mark("\\u05d0 x"), hidden.arg(u"05D0")},
        {"a private character", mark("x\\ue000"), hidden.arg(u"E000")},
        {"an unassigned character", mark("x\\u0378"), hidden.arg(u"0378")},
        {"a lone surrogate", mark("x\\ud800"), hidden.arg(u"FFFD")},
        {"a replacement character", mark("x\\ufffd"), hidden.arg(u"FFFD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult loaded = ParseSheetSetFile(c.bytes);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_TRUE(loaded.sheets.empty());
    }
    // The longest line a set makes, and any line as long as the limit, load.
    GeneratorSettings widest;
    // Bounds of two digits with a minus at both ends make the ranges' part of the line long.
    widest.AMin = widest.BMin = widest.CMin = -30;
    widest.AMax = widest.BMax = widest.CMax = 10;  // from −30 to −11
    // Repeats stay allowed on purpose: «повторы разрешены» is longer than «без повторов». A
    // six-digit set number lengthens the line further.
    const QString longest =
        SetMark(widest, {.setNumber = 999999, .kind = EquationKind::EvenB, .nameLine = true});
    // Fixes the length of the longest line, well under the 240 characters the loader takes. A
    // longer wording in SetMark shows up here first.
    EXPECT_EQ(longest.size(), 140);
    // The letter ж takes two bytes in UTF-8, so the line at the limit loads only if characters are
    // counted and not bytes. The third line holds signs that must not be mistaken for refused
    // characters.
    for (const QString& line : {longest, QString(sheet_file_limits::kMaxMarkLength, u'ж'),
                                u"Комплект 5 — № 7 (2 + 3 = 5) ½ € ✓ ©"_s}) {
        SCOPED_TRACE(line.toStdString());
        const SheetSetFileResult loaded = ParseSheetSetFile(mark(line.toUtf8()));
        EXPECT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.look.mark, line);
    }
}

// The loader checks every row against the file's kind, and the kind itself.
TEST(ClassSet, AFileOfAKindRefusesWhatTheKindDoesNot) {
    const ClassSet reduced = Make(1, {.kind = EquationKind::Reduced});
    const QByteArray json = SheetsToJson(reduced.sheets, LookOf(reduced));
    // A plain set whose first row does not have A = 1, so once the file claims the reduced kind,
    // the refusal falls on card 1, row 1.
    const ClassSet all = Make(1, {});
    const QByteArray allJson = SheetsToJson(all.sheets);
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"a row of another kind",
         QByteArray(allJson).replace("{\"sheets\"", "{\"kind\":\"reduced\",\"sheets\""),
         u"Карточка 1, строка 1: уравнение не подходит к виду «приведённые (A = 1)»."_s},
        {"the texts of the main window's kind",
         QByteArray(json).replace("{\"kind\":\"reduced\",", "{"),
         u""_s},  // reduced rows with two roots are the main window's too
        {"a kind no set has", QByteArray(json).replace("\"reduced\"", "\"cubic\""),
         u"Файл: «kind» — не вид уравнений: нужно одно из complete, incomplete, reduced, even-b, "
         "roots, vieta-sum, vieta-compose, vieta-other, vieta-guess, nonstandard."_s},
        {"the main window's kind named",
         QByteArray(allJson).replace("{\"sheets\"", "{\"kind\":\"all\",\"sheets\""),
         u"Файл: «kind» — не вид уравнений: нужно одно из complete, incomplete, reduced, even-b, "
         "roots, vieta-sum, vieta-compose, vieta-other, vieta-guess, nonstandard."_s},
        {"a name line said off",
         QByteArray(allJson).replace("{\"sheets\"", "{\"nameLine\":false,\"sheets\""),
         u"Файл: «nameLine» — не true."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult loaded = ParseSheetSetFile(c.bytes);
        EXPECT_EQ(loaded.error, c.error);
        // One case has no error: reduced rows also suit a file without a kind, so there the sheets
        // must come back. For the others they must be empty.
        EXPECT_EQ(loaded.sheets.empty(), !c.error.isEmpty());
    }
    // Roots: answers of one root and of none come back; with them, another kind fails.
    const ClassSet roots = Make(2, {.kind = EquationKind::Roots});
    const QByteArray rootsJson = SheetsToJson(roots.sheets, LookOf(roots));
    // Makes sure the set holds a row without roots, or the round trip below would not cover that
    // answer.
    ASSERT_TRUE(rootsJson.contains("корней нет"));
    EXPECT_TRUE(ParseSheetSetFile(rootsJson).error.isEmpty());
    // The same rows under another kind's name have to fail. The text is searched for and not
    // compared whole, as the place in front of it depends on the draw.
    EXPECT_TRUE(ParseSheetSetFile(QByteArray(rootsJson).replace("\"roots\"", "\"complete\""))
                    .error.contains(u"уравнение не подходит к виду «полные»"_s));
}

// A task's row is what its data makes it: a sentence and an answer that do
// not follow from them, a root that is none, a coefficient no task hides,
// or the keys of another row are refused, naming the card and the row.
TEST(ClassSet, AFileOfTasksRefusesATaskThatDoesNotFollowFromItsData) {
    const ClassSet other = Make(1, {.kind = EquationKind::VietaOther});
    const QByteArray json = SheetsToJson(other.sheets, LookOf(other));
    // Shows that the untouched file loads, so each refusal below comes from its own edit.
    ASSERT_TRUE(ParseSheetSetFile(json).error.isEmpty());
    const RowRecord& row = other.sheets[0].cards[0].rows[1];
    const QString place = u"Карточка 1, строка 2: "_s;
    // The path counts from zero while the message counts from one: rows/1 is reported as row 2.
    const QString at = u"sheets/0/cards/0/rows/1/"_s;
    // Would be the equation's other root if the two were neighbours, so the row used here must not
    // have roots that differ by one.
    const int notRoot = row.given.root + 1;
    // A kind that gives no root, for the case where a given one is a key too many.
    const ClassSet sum = Make(1, {.kind = EquationKind::VietaSum});
    const QByteArray sumJson = SheetsToJson(sum.sheets, LookOf(sum));
    // One edit a case. The changed sentence differs by a single trailing space, so the texts have
    // to match exactly. Under the name vieta-guess the first row already fails, since that kind
    // gives no root.
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"another answer", With(at + u"answer"_s, u"x₂ = 0; p = 0"_s, json),
         place + u"текст «answer» не соответствует данным задания: должно быть «%1»."_s.arg(
                     row.answer)},
        {"another sentence", With(at + u"task"_s, row.task + u" "_s, json),
         place +
             u"текст «task» не соответствует данным задания: должно быть «%1»."_s.arg(row.task)},
        {"a root that is none", With(at + u"given"_s, notRoot, json),
         place + u"%1 — не корень уравнения."_s.arg(QString::number(notRoot).replace(u'-', u'−'))},
        {"no coefficient hidden", With(at + u"hidden"_s, u"r"_s, json),
         place + u"«hidden» — не коэффициент: нужно p или q."_s},
        {"the given root missing", With(at + u"given"_s, QJsonValue(QJsonValue::Undefined), json),
         place + u"нет ключа «given»."_s},
        {"an equation's texts", With(at + u"lead"_s, u"x"_s, json),
         place + u"лишний ключ «lead»."_s},
        {"not reduced", With(at + u"a"_s, 2, json),
         place + u"уравнение не подходит к виду «Виет: корень и коэффициент»."_s},
        {"a given root where the kind gives none", With(at + u"given"_s, 3, sumJson),
         place + u"лишний ключ «given»."_s},
        {"the other kind's answer", QByteArray(json).replace("\"vieta-other\"", "\"vieta-guess\""),
         u"Карточка 1, строка 1: лишний ключ «given»."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSetFileResult loaded = ParseSheetSetFile(c.bytes);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_TRUE(loaded.sheets.empty());
    }
}

// A set of tasks, or of equations not in standard form, is always set in
// the textbook look, however it is asked for, and its file says so.
TEST(ClassSet, TasksAreSetInTheTextbookLook) {
    for (const KindNames& names : kKindNames) {
        SCOPED_TRACE(std::string(names.option));
        // No look is asked for, so a textbook look here can come only from the kind.
        const ClassSet set = Make(1, {.kind = names.kind});
        const bool textbook =
            names.form == RowForm::Tasks || names.kind == EquationKind::Nonstandard;
        // Checked in both directions: the listed kinds must have the look, and the others must not
        // get it unasked.
        EXPECT_EQ(set.style.look == CardLook::Textbook, textbook);
        EXPECT_EQ(SheetsToJson(set.sheets, LookOf(set)).contains("\"look\":\"textbook\""),
                  textbook);
    }
}
