/*
 * Checks how a query string is read into a request for a class set, and how a wrong one is
 * refused. Rows of kGood give the expected request, resolution and canonical text, and that text
 * is then parsed again to show that it stays as it is. Rows of kBad give the exact Russian
 * sentence of the refusal. Both tables go through ParseSetQuery with the default sheet limit, and
 * a last test varies that limit. The small builders above the tables let a row spell out only what
 * differs from the defaults.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "common/ranges.h"
#include "server/set_query.h"

using namespace Qt::StringLiterals;

namespace {

// A query and the request it reads as.
struct GoodQuery {
    const char* name;
    // Still encoded, as it stands after the question mark of an address: "%2C" is a comma, "+" is
    // a space and "%2b" is a plus sign.
    const char* query;
    // Decides whether dpi may be given. "dpi=192" is read for a page image, while "dpi=96" for a
    // file is refused although the number is within the range.
    QueryUse use;
    // For a mix, kind holds the first kind named and mix holds all of them in order:
    // "kind=roots,complete,incomplete" gives Roots and the three. For a single kind mix stays
    // empty.
    ClassSetRequest request;
    // Expected for each use, so rows without dpi give the default even when they ask for a file or
    // a count.
    int dpi;
    // One spelling for all queries that mean the same. Values equal to the defaults drop out, the
    // parameters take a fixed order and numbers lose leading zeros: "set=017&sheets=03&kind=roots"
    // becomes "sheets=3&set=17&kind=roots". A query that names nothing but defaults becomes the
    // empty text.
    const char* canonical;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// GoodQuery. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const GoodQuery& c, std::ostream* os) {
    *os << c.name << ": " << c.query;
}

// The language is not among the arguments and keeps its default, which is also what the "lang=ru"
// row expects.
ClassSetRequest Request(int sheets, SetChoices choices = {}, GeneratorSettings settings = {}) {
    return {settings, sheets, choices};
}

GeneratorSettings FirstCard(int first) {
    GeneratorSettings settings;
    // The settings hold the number before the first card, so "first-card=1000" expects a counter
    // of 999 and the default first card 1 expects 0.
    settings.CardCounter = first - 1;
    return settings;
}

// A date left out is a null QDate, which stands for no date on the card; the font size keeps its
// default.
CardStyle Textbook(const QString& title, QDate date = {}) {
    return {.look = CardLook::Textbook, .title = title, .date = date, .fontSize = {}};
}

// Takes the request by value and hands back the changed copy, so it can wrap Request inside a
// table row.
ClassSetRequest English(ClassSetRequest request) {
    request.language = Language::English;
    return request;
}

// The resolution that rows without a dpi of their own expect.
constexpr int kDpi = query_limits::kDefaultDpi;

using enum EquationKind;

// Some rows show rules that are easy to break. An empty "kind=" in front marks the form's boxes,
// and the kinds after it are gathered into one mix, although repeating a parameter is otherwise
// refused. An empty exam, look, title or date counts as not given. The vieta kinds bring the
// textbook look with them when no look is chosen, which is why "kind=vieta-other&font-size=large"
// is accepted and its canonical text names the look. In a title, spaces at the ends are kept, and
// the canonical text writes each space as "%20" and its hexadecimal digits in capitals.
const GoodQuery kGood[] = {
    {"Nothing", "", QueryUse::SetFile, Request(1), kDpi, ""},
    {"Defaults", "sheets=1&first-card=1&set=0&kind=all&answers=beside&a-lower=-10&c-upper=10",
     QueryUse::SetFile, Request(1), kDpi, ""},
    {"Sheets", "sheets=8", QueryUse::SetFile, Request(8), kDpi, "sheets=8"},
    {"MostSheets", "sheets=100", QueryUse::SetFile, Request(100), kDpi, "sheets=100"},
    {"FirstCard", "first-card=1000", QueryUse::SetFile, Request(1, {}, FirstCard(1000)), kDpi,
     "first-card=1000"},
    {"SetNumber", "set=999999", QueryUse::SetFile, Request(1, {.setNumber = 999999}), kDpi,
     "set=999999"},
    {"EveryKind", "kind=even-b", QueryUse::SetFile, Request(1, {.kind = EquationKind::EvenB}), kDpi,
     "kind=even-b"},
    {"MixInItsOrder", "kind=roots,complete,incomplete", QueryUse::SetFile,
     Request(1, {.kind = Roots, .mix = {Roots, Complete, Incomplete}}), kDpi,
     "kind=roots,complete,incomplete"},
    {"MixOfFiveWithAnEscapedComma", "kind=all%2Ccomplete,incomplete,reduced,even-b",
     QueryUse::Count, Request(1, {.kind = All, .mix = {All, Complete, Incomplete, Reduced, EvenB}}),
     kDpi, "kind=all,complete,incomplete,reduced,even-b"},
    {"MixOfTheFormsBoxes", "sheets=2&kind=&no-repeat=1&kind=complete&kind=roots", QueryUse::SetFile,
     Request(2, {.kind = Complete, .mix = {Complete, Roots}, .noRepeat = true}), kDpi,
     "sheets=2&kind=complete,roots&no-repeat=1"},
    {"MixWithTasksInTheTextbookLook", "kind=complete,vieta-guess", QueryUse::PageImage,
     Request(1, {.kind = Complete, .mix = {Complete, VietaGuess}, .style = Textbook({})}), kDpi,
     "kind=complete,vieta-guess&look=textbook"},
    {"NoExamOfTheForm", "exam=&sheets=2", QueryUse::SetFile, Request(2), kDpi, "sheets=2"},
    {"TasksWithTheFormsFirstLook",
     "kind=&kind=complete&kind=vieta-sum&look=&exam=", QueryUse::SetFile,
     Request(1, {.kind = Complete, .mix = {Complete, VietaSum}, .style = Textbook({})}), kDpi,
     "kind=complete,vieta-sum&look=textbook"},
    {"ExamLarger", "exam=larger", QueryUse::SetFile, Request(1, {.exam = ExamAnswer::Larger}), kDpi,
     "exam=larger"},
    {"ExamSmallerInTheTextbookLook", "look=textbook&exam=smaller", QueryUse::SetFile,
     Request(1, {.style = Textbook({}), .exam = ExamAnswer::Smaller}), kDpi,
     "exam=smaller&look=textbook"},
    {"ExamSumWithSolutions", "exam=sum&answers=solutions&kind=reduced", QueryUse::Count,
     Request(1, {.kind = Reduced, .answers = AnswerPlacement::Solutions, .exam = ExamAnswer::Sum}),
     kDpi, "kind=reduced&answers=solutions&exam=sum"},
    {"ExamProductOfAMix", "kind=even-b,nonstandard,complete&exam=product", QueryUse::SetFile,
     Request(1,
             {.kind = EvenB, .mix = {EvenB, Nonstandard, Complete}, .exam = ExamAnswer::Product}),
     kDpi, "kind=even-b,nonstandard,complete&exam=product"},
    {"TasksInTheTextbookLook", "kind=vieta-other&font-size=large", QueryUse::SetFile,
     Request(1, {.kind = EquationKind::VietaOther,
                 .style = {.look = CardLook::Textbook,
                           .title = {},
                           .date = {},
                           .fontSize = CardFontSize::Large}}),
     kDpi, "kind=vieta-other&look=textbook&font-size=large"},
    {"FlagBare", "no-repeat", QueryUse::SetFile, Request(1, {.noRepeat = true}), kDpi,
     "no-repeat=1"},
    {"FlagOfAForm", "no-repeat=on", QueryUse::SetFile, Request(1, {.noRepeat = true}), kDpi,
     "no-repeat=1"},
    {"FlagOff", "no-repeat=0", QueryUse::SetFile, Request(1), kDpi, ""},
    {"NameLineWithSolutions", "answers=solutions&name-line=1", QueryUse::SetFile,
     Request(1, {.answers = AnswerPlacement::Solutions, .nameLine = true}), kDpi,
     "answers=solutions&name-line=1"},
    {"RangesInAnyOrder", "c-upper=0&a-lower=-30&b-upper=30&c-lower=0&a-upper=1&b-lower=-1",
     QueryUse::SetFile, Request(1, {}, Ranges(-30, 1, -1, 30, 0, 0)), kDpi,
     "a-lower=-30&a-upper=1&b-lower=-1&b-upper=30&c-lower=0&c-upper=0"},
    {"CanonicalOrderAndLeadingZeros", "set=017&sheets=03&kind=roots", QueryUse::SetFile,
     Request(3, {.setNumber = 17, .kind = EquationKind::Roots}), kDpi,
     "sheets=3&set=17&kind=roots"},
    {"TextbookLookInLargePrint", "font-size=large&look=textbook", QueryUse::SetFile,
     Request(1, {.style = {.look = CardLook::Textbook,
                           .title = {},
                           .date = {},
                           .fontSize = CardFontSize::Large}}),
     kDpi, "look=textbook&font-size=large"},
    {"TitleAndDateInOneSpelling",
     "date=2028-02-29&title=%d0%a2%d0%b5%d1%81%d1%82+1%2b1+%26+%C2%AB2%C2%BB&look=textbook",
     QueryUse::SetFile, Request(1, {.style = Textbook(u"Тест 1+1 & «2»"_s, QDate(2028, 2, 29))}),
     kDpi,
     "look=textbook&title=%D0%A2%D0%B5%D1%81%D1%82%201%2B1%20%26%20%C2%AB2%C2%BB&date=2028-02-29"},
    {"TitleKeptAsGiven", "look=textbook&title=+%D0%81%D0%B6+", QueryUse::Count,
     Request(1, {.style = Textbook(u" Ёж "_s)}), kDpi, "look=textbook&title=%20%D0%81%D0%B6%20"},
    {"TitleOfTheLongestLength",
     "look=textbook&title=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
     "abcdefghij",
     QueryUse::PageImage,
     Request(1, {.style = Textbook(u"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
                                   u"abcdefghijabcdefghij"_s)}),
     kDpi,
     "look=textbook&title=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
     "abcdefghij"},
    {"TitleAndDateLeftEmptyAreNotGiven", "title=&date=&look=classic", QueryUse::SetFile, Request(1),
     kDpi, ""},
    {"EnglishPages", "lang=en&sheets=2", QueryUse::SetFile, English(Request(2)), kDpi,
     "sheets=2&lang=en"},
    {"RussianPagesByDefault", "lang=ru", QueryUse::PageImage, Request(1), kDpi, ""},
    {"PercentAndPlus", "kind=%72educed&sheets=+2", QueryUse::Count,
     Request(2, {.kind = EquationKind::Reduced}), kDpi, "sheets=2&kind=reduced"},
    {"EmptyPiecesSkipped", "&&sheets=2&", QueryUse::SetFile, Request(2), kDpi, "sheets=2"},
    {"DpiOfAPageImage", "dpi=192&sheets=2", QueryUse::PageImage, Request(2), 192,
     "sheets=2&dpi=192"},
};

// Each row becomes a test of its own, so one failing row does not hide the others.
class GoodQueries : public testing::TestWithParam<GoodQuery> {};

// A query that is refused and the sentence that says why.
struct BadQuery {
    // Becomes the last part of the test's name, so it takes no spaces or punctuation.
    const char* name;
    // A row may break two rules to fix which one is reported.
    // "kind=reduced,vieta-other&exam=smaller&name-line" lacks the answers that name-line needs,
    // yet the sentence expected is the one about exam.
    const char* query;
    // A dpi that is out of range needs PageImage here: for a file the parameter itself would be
    // refused first, with another sentence.
    QueryUse use;
    // The whole sentence, compared letter for letter, so a change of its wording must be made here
    // too. It gives the allowed range or names, and then the value that was sent.
    const char16_t* message;
};

void PrintTo(const BadQuery& c, std::ostream* os) {
    *os << c.name << ": " << c.query;
}

// What a refusal repeats from the query is made fit to show. Control characters turn into question
// marks, so "a%1B%5B2J%0Ab" is shown as "a?[2J?b", and a value of 50 letters is cut to 40 with an
// ellipsis. Text that cannot be decoded is repeated as it was sent, percent signs included. Limits
// are tried just past their edge: 101 sheets, a sixth kind, an upper bound of 31. The title that
// is too long ends in "%D0%B9", two bytes but one letter, so the limit of 80 counts characters and
// not bytes.
const BadQuery kBad[] = {
    {"Unknown", "pages=3", QueryUse::SetFile, u"неизвестный параметр «pages»"},
    {"CommandLineSpelling", "--sheets=3", QueryUse::SetFile, u"неизвестный параметр «--sheets»"},
    {"NamesAreCaseSensitive", "Sheets=3", QueryUse::SetFile, u"неизвестный параметр «Sheets»"},
    {"Twice", "sheets=2&set=1&sheets=2", QueryUse::SetFile, u"параметр «sheets» задан дважды"},
    {"SheetsOverTheServersLimit", "sheets=101", QueryUse::SetFile,
     u"параметр «sheets»: нужно целое число от 1 до 100, а не «101»"},
    {"NoSheets", "sheets=0", QueryUse::SetFile,
     u"параметр «sheets»: нужно целое число от 1 до 100, а не «0»"},
    {"EmptyNumber", "set=", QueryUse::SetFile,
     u"параметр «set»: нужно целое число от 0 до 999999, а не «»"},
    {"NotANumber", "first-card=1e3", QueryUse::SetFile,
     u"параметр «first-card»: нужно целое число от 1 до 1000, а не «1e3»"},
    {"HugeNumber", "set=99999999999999999999", QueryUse::SetFile,
     u"параметр «set»: нужно целое число от 0 до 999999, а не «99999999999999999999»"},
    {"LowerAboveZero", "b-lower=1", QueryUse::SetFile,
     u"параметр «b-lower»: нужно целое число от -30 до 0, а не «1»"},
    {"UpperOver30", "c-upper=31", QueryUse::Count,
     u"параметр «c-upper»: нужно целое число от 0 до 30, а не «31»"},
    {"UnknownKind", "kind=quadratic", QueryUse::SetFile,
     u"параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     u"vieta-compose, vieta-other, vieta-guess или nonstandard, а не "
     u"«quadratic»"},
    {"KindNamedTwiceInAMix", "kind=complete,roots,complete", QueryUse::SetFile,
     u"параметр «kind»: вид «complete» назван дважды"},
    {"SixKinds", "kind=all,complete,incomplete,reduced,even-b,roots", QueryUse::SetFile,
     u"параметр «kind»: по очереди на карточке не больше 5 видов"},
    {"UnknownKindInAMix", "kind=complete,quadratic", QueryUse::Count,
     u"параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     u"vieta-compose, vieta-other, vieta-guess или nonstandard, а не «quadratic»"},
    {"EmptyNameInAMix", "kind=complete,,roots", QueryUse::SetFile,
     u"параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     u"vieta-compose, vieta-other, vieta-guess или nonstandard, а не «»"},
    {"MixOfTheFormWithOneBox", "kind=&kind=roots", QueryUse::SetFile,
     u"параметр «kind»: для смешанных карточек нужно отметить от 2 до 5 видов: строки карточки "
     u"берут их по очереди"},
    {"MixOfTheFormWithNoBox", "kind=&sheets=2", QueryUse::Count,
     u"параметр «kind»: для смешанных карточек нужно отметить от 2 до 5 видов: строки карточки "
     u"берут их по очереди"},
    {"MixOfTheFormWithSixBoxes",
     "kind=&kind=all&kind=complete&kind=incomplete&kind=reduced&kind=even-b&kind=roots",
     QueryUse::SetFile, u"параметр «kind»: по очереди на карточке не больше 5 видов"},
    {"MixOfTheFormWithABoxTwice", "kind=&kind=roots&kind=all&kind=roots", QueryUse::SetFile,
     u"параметр «kind»: вид «roots» назван дважды"},
    {"UnknownExam", "exam=middle", QueryUse::SetFile,
     u"параметр «exam»: нужно larger, smaller, sum или product, а не «middle»"},
    {"NoExamTwice", "exam=&exam=", QueryUse::SetFile, u"параметр «exam» задан дважды"},
    {"ExamTwice", "exam=sum&exam=sum", QueryUse::SetFile, u"параметр «exam» задан дважды"},
    {"ExamOfRowsWithoutRoots", "kind=roots&exam=larger", QueryUse::SetFile,
     u"«exam» не сочетается с «kind=roots»: в строках этого вида бывают уравнения без корней, "
     u"ответить одним числом нельзя"},
    {"ExamOfAMixWithIncomplete", "exam=sum&kind=complete,incomplete", QueryUse::Count,
     u"«exam» не сочетается с «kind=incomplete»: в строках этого вида бывают уравнения без "
     u"корней, ответить одним числом нельзя"},
    {"ExamOfTasks", "kind=vieta-sum&exam=product", QueryUse::PageImage,
     u"«exam» не сочетается с «kind=vieta-sum»: у заданий по теореме Виета свои ответы, ответить "
     u"одним числом нельзя"},
    {"ExamBeforeTheNameLine", "kind=reduced,vieta-other&exam=smaller&name-line", QueryUse::SetFile,
     u"«exam» не сочетается с «kind=vieta-other»: у заданий по теореме Виета свои ответы, "
     u"ответить одним числом нельзя"},
    {"TasksOfAMixInTheClassicLook", "kind=complete,vieta-guess&look=classic", QueryUse::SetFile,
     u"«kind=vieta-guess»: задания в предложениях ставятся только в оформлении учебника, "
     u"«look=classic» для них нет"},
    {"UnknownAnswers", "answers=inline", QueryUse::SetFile,
     u"параметр «answers»: нужно beside, separate или solutions, а не «inline»"},
    {"FlagWithAWord", "name-line=yes&answers=separate", QueryUse::SetFile,
     u"параметр «name-line»: нужно 1 или 0, а не «yes»"},
    {"NameLineBesideTheAnswers", "name-line=1", QueryUse::SetFile,
     u"«name-line» действует только вместе с «answers=separate» или «answers=solutions»: рядом "
     u"с ответами места для строки нет"},
    {"UnknownLook", "look=modern", QueryUse::SetFile,
     u"параметр «look»: нужно classic или textbook, а не «modern»"},
    {"TasksInTheClassicLook", "kind=vieta-sum&look=classic", QueryUse::SetFile,
     u"«kind=vieta-sum»: задания в предложениях ставятся только в оформлении учебника, "
     u"«look=classic» для них нет"},
    {"LargePrintOfTheClassicLook", "font-size=large", QueryUse::SetFile,
     u"«font-size» действует только вместе с «look=textbook»"},
    {"TitleOfTheClassicLook", "title=A", QueryUse::SetFile,
     u"«title» действует только вместе с «look=textbook»"},
    {"DateOfTheClassicLook", "date=2026-12-25&look=classic", QueryUse::SetFile,
     u"«date» действует только вместе с «look=textbook»"},
    {"BlankTitle", "look=textbook&title=+%20+", QueryUse::SetFile,
     u"параметр «title»: заголовок пуст"},
    {"TitleTooLong",
     "look=textbook&title=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
     "abcdefghij%D0%B9",
     QueryUse::SetFile, u"параметр «title»: заголовок длиннее 80 символов"},
    {"LineBreakInTheTitle", "look=textbook&title=A%0D%0AB", QueryUse::SetFile,
     u"параметр «title»: в заголовке недопустимый символ U+000D"},
    {"InvisibleCharacterInTheTitle", "look=textbook&title=A%E2%80%8B", QueryUse::Count,
     u"параметр «title»: в заголовке недопустимый символ U+200B"},
    {"DecomposedLetterInTheTitle", "look=textbook&title=%D0%B8%CC%86", QueryUse::SetFile,
     u"параметр «title»: в заголовке недопустимый символ U+0306"},
    {"TitleNotUtf8", "look=textbook&title=%D0", QueryUse::SetFile,
     u"неверная запись в запросе: «title=%D0» (не текст UTF-8)"},
    {"TitleTwice", "look=textbook&title=A&title=A", QueryUse::SetFile,
     u"параметр «title» задан дважды"},
    {"DateNoDay", "look=textbook&date=2026-02-29", QueryUse::SetFile,
     u"параметр «date»: нужна дата вида 2026-12-25, а не «2026-02-29»"},
    {"DateInAnotherSpelling", "look=textbook&date=2026-2-5", QueryUse::SetFile,
     u"параметр «date»: нужна дата вида 2026-12-25, а не «2026-2-5»"},
    {"DateWithATime", "look=textbook&date=2026-12-25T08:00", QueryUse::SetFile,
     u"параметр «date»: нужна дата вида 2026-12-25, а не «2026-12-25T08:00»"},
    {"DateAsTheLocaleWritesIt", "look=textbook&date=25.12.2026", QueryUse::SetFile,
     u"параметр «date»: нужна дата вида 2026-12-25, а не «25.12.2026»"},
    {"DateOfTheServersDay", "look=textbook&date=today", QueryUse::SetFile,
     u"параметр «date»: нужна дата вида 2026-12-25, а не «today»"},
    {"UnknownLanguage", "lang=de", QueryUse::Count, u"параметр «lang»: нужно ru или en, а не «de»"},
    {"LanguageAsABrowserNamesIt", "lang=en-US", QueryUse::SetFile,
     u"параметр «lang»: нужно ru или en, а не «en-US»"},
    {"DpiOfAFile", "dpi=96", QueryUse::SetFile,
     u"параметр «dpi» действует только для изображения страницы"},
    {"DpiTooFine", "dpi=600", QueryUse::PageImage,
     u"параметр «dpi»: нужно целое число от 24 до 192, а не «600»"},
    {"HalfAnEscape", "sheets=%2", QueryUse::SetFile,
     u"неверная запись в запросе: «sheets=%2» (после «%» нужны две шестнадцатеричные цифры)"},
    {"NotHexadecimal", "kind=%zz", QueryUse::SetFile,
     u"неверная запись в запросе: «kind=%zz» (после «%» нужны две шестнадцатеричные цифры)"},
    {"NotUtf8", "kind=%C0%AF", QueryUse::SetFile,
     u"неверная запись в запросе: «kind=%C0%AF» (не текст UTF-8)"},
    {"ControlCharactersShownSafely", "kind=a%1B%5B2J%0Ab", QueryUse::SetFile,
     u"параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     u"vieta-compose, vieta-other, vieta-guess или nonstandard, а не "
     u"«a?[2J?b»"},
    {"NulInAName", "sheets%00=2", QueryUse::SetFile, u"неизвестный параметр «sheets?»"},
    {"LongValueCut", "kind=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghij", QueryUse::SetFile,
     u"параметр «kind»: нужно all, complete, incomplete, reduced, even-b, roots, vieta-sum, "
     u"vieta-compose, vieta-other, vieta-guess или nonstandard, а не "
     u"«abcdefghijabcdefghijabcdefghijabcdefghij…»"},
};

// Kept apart from GoodQueries because the two tables have different row types, and a fixture has
// one parameter type.
class BadQueries : public testing::TestWithParam<BadQuery> {};

}  // namespace

TEST_P(GoodQueries, ReadAsTheRequestTheyName) {
    const GoodQuery& c = GetParam();
    // The limit passed here is the 100 that the table's rows rely on: "sheets=100" is the largest
    // number accepted.
    const auto read = ParseSetQuery(c.query, c.use, query_limits::kDefaultMaxSheets);
    // The refusal is fetched only when the assertion fails, that is, when read holds it; std::get
    // on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<SetQuery>(read))
        << std::get<QueryRefusal>(read).message.toStdString();
    // Refers into read, which must therefore outlive all the checks below.
    const SetQuery& query = std::get<SetQuery>(read);
    // The fields are compared one by one, so a failure names the one that was misread. A field
    // added to the request needs a line of its own here, or a misreading of it goes unnoticed.
    EXPECT_EQ(query.request.settings, c.request.settings);
    EXPECT_EQ(query.request.sheets, c.request.sheets);
    EXPECT_EQ(query.request.choices.setNumber, c.request.choices.setNumber);
    // Checked along with mix, since a mix must also leave its first kind here:
    // "kind=&kind=complete&kind=roots" expects Complete.
    EXPECT_EQ(query.request.choices.kind, c.request.choices.kind);
    EXPECT_EQ(query.request.choices.mix, c.request.choices.mix);
    EXPECT_EQ(query.request.choices.exam, c.request.choices.exam);
    EXPECT_EQ(query.request.choices.noRepeat, c.request.choices.noRepeat);
    EXPECT_EQ(query.request.choices.answers, c.request.choices.answers);
    EXPECT_EQ(query.request.choices.nameLine, c.request.choices.nameLine);
    // Look, title, date and font size are compared together, as one value.
    EXPECT_EQ(query.request.choices.style, c.request.choices.style);
    EXPECT_EQ(query.request.language, c.request.language);
    // Lies beside the request and not in it, as it belongs to the picture of a page and not to the
    // set.
    EXPECT_EQ(query.dpi, c.dpi);
    // Checked on its own, because queries that read as equal requests must also end in the same
    // text.
    EXPECT_EQ(query.canonical, c.canonical);
    // The canonical text is itself a query for the same request.
    const auto again = ParseSetQuery(query.canonical, c.use, query_limits::kDefaultMaxSheets);
    // The second reading uses the row's own use, since a canonical text with dpi is accepted only
    // for a page image.
    ASSERT_TRUE(std::holds_alternative<SetQuery>(again));
    // Parsing the canonical text must change nothing more. For "kind=%72educed&sheets=+2" the
    // first reading gives "sheets=2&kind=reduced", and the second must give the same again.
    EXPECT_EQ(std::get<SetQuery>(again).canonical, query.canonical);
}

INSTANTIATE_TEST_SUITE_P(Table, GoodQueries, testing::ValuesIn(kGood),
                         [](const testing::TestParamInfo<GoodQuery>& param) {
                             // Names must be unique within one table, or GoogleTest stops when it
                             // registers the tests. A row can be run alone by its name, as in
                             // Table/GoodQueries.ReadAsTheRequestTheyName/Sheets.
                             return std::string(param.param.name);
                         });

// One refusal is expected for a query, however many rules it breaks, and it carries a single
// sentence.
TEST_P(BadQueries, RefusedWithTheSentenceNamingTheParameter) {
    const BadQuery& c = GetParam();
    const auto read = ParseSetQuery(c.query, c.use, query_limits::kDefaultMaxSheets);
    // The canonical text is printed only when the query was accepted after all, and shows what it
    // was taken for.
    ASSERT_TRUE(std::holds_alternative<QueryRefusal>(read)) << std::get<SetQuery>(read).canonical;
    // The table's text has no length beside it, so fromUtf16 reads up to the closing zero.
    EXPECT_EQ(std::get<QueryRefusal>(read).message, QString::fromUtf16(c.message));
}

INSTANTIATE_TEST_SUITE_P(Table, BadQueries, testing::ValuesIn(kBad),
                         [](const testing::TestParamInfo<BadQuery>& param) {
                             // The row's name tells which rule failed, while PrintTo adds the
                             // query itself.
                             return std::string(param.param.name);
                         });

// The server's own limit is what a query may ask, up to the command line's.
TEST(QuerySheets, TheServersLimitBoundsTheSheets) {
    // The limit passed in replaces the default of 100 and may also be above it: 1000 sheets are
    // accepted when the server allows 1000.
    EXPECT_TRUE(
        std::holds_alternative<SetQuery>(ParseSetQuery("sheets=1000", QueryUse::SetFile, 1000)));
    // One above a limit of 3, and far below the default, so only the limit passed in can refuse
    // it.
    const auto refused = ParseSetQuery("sheets=4", QueryUse::SetFile, 3);
    ASSERT_TRUE(std::holds_alternative<QueryRefusal>(refused));
    // The range in the sentence follows the limit as well: "от 1 до 3" here, where the table's
    // rows have "от 1 до 100".
    EXPECT_EQ(std::get<QueryRefusal>(refused).message,
              u"параметр «sheets»: нужно целое число от 1 до 3, а не «4»"_s);
}
