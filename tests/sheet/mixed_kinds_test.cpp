// Cards whose rows take several kinds in turn.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/ranges.h"
#include "first_key_card.h"
#include "generator/normal_form.h"
#include "generator/pool.h"
#include "sheet/answer_text.h"
#include "sheet/class_set.h"
#include "sheet/sheet_file.h"
#include "sheet/task_text.h"
#include "sheet/textbook_page.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

using Kinds = std::vector<EquationKind>;

// Makes a set over the default GeneratorSettings whose rows cycle through mix. The request's kind
// repeats the first entry of the mix, so mix must not be empty: front() of an empty vector is
// undefined.
ClassSet Mixed(const Kinds& mix, int sheets, bool noRepeat = false,
               AnswerPlacement answers = AnswerPlacement::Beside) {
    // The last argument is the decimal separator. The answers expected by the tests below are
    // written with the same comma, so the two must change together.
    const std::optional<ClassSet> set =
        MakeClassSet({GeneratorSettings{},
                      sheets,
                      {.kind = mix.front(), .mix = mix, .noRepeat = noRepeat, .answers = answers}},
                     ",");
    // A refused request is recorded as a failure here, but the function still returns an empty
    // set, so the caller goes on without reading an empty optional. ASSERT_TRUE is no choice, as
    // it needs a function returning void.
    EXPECT_TRUE(set.has_value());
    return set.value_or(ClassSet{});
}

// Tells whether a row fits a kind by its coefficients alone. A kind may have several rules, and
// one that admits the row is enough; a kind without rules would admit nothing.
bool AdmittedBy(EquationKind kind, const RowRecord& row) {
    for (const RowRule rule : RulesOf(kind))
        if (Admits(rule, row.a, row.b, row.c)) return true;
    return false;
}

}  // namespace

// Row r of every card is of the r-th kind in turn, with that kind's answer
// and, for equations not in standard form, its printed equation, for a
// task its sentence and what it gives; a mix with either is set in the
// textbook look.
TEST(MixedKinds, EveryCardTakesTheKindsInTurn) {
    // The mixes are of two, three and four kinds, so the turn both divides and fails to divide a
    // card's rows. The flag is the look expected of the set, though the request never asks for
    // one.
    const struct {
        Kinds mix;
        bool textbook;
    } mixes[] = {
        {{EquationKind::Complete, EquationKind::Incomplete, EquationKind::Roots}, false},
        {{EquationKind::Reduced, EquationKind::Nonstandard}, true},
        {{EquationKind::EvenB, EquationKind::All, EquationKind::Roots, EquationKind::Incomplete},
         false},
        {{EquationKind::VietaSum, EquationKind::Reduced, EquationKind::Nonstandard}, true},
        {{EquationKind::Complete, EquationKind::VietaOther, EquationKind::VietaGuess,
          EquationKind::VietaCompose},
         true},
    };
    for (const auto& [mix, textbook] : mixes) {
        const ClassSet set = Mixed(mix, 6);
        EXPECT_EQ(set.style.look == CardLook::Textbook, textbook);
        for (const SheetRecord& sheet : set.sheets)
            for (const CardRecord& card : sheet.cards)
                for (std::size_t r = 0; r < card.rows.size(); ++r) {
                    const RowRecord& row = card.rows[r];
                    // The turn starts again on every card, because r counts the rows inside one
                    // card. With a mix of three, rows 0 to 4 take mix[0], mix[1], mix[2], mix[0],
                    // mix[1].
                    const EquationKind kind = mix[r % mix.size()];
                    SCOPED_TRACE(testing::Message() << NamesOf(kind).option << " row " << r);
                    EXPECT_EQ(set.RowKind(r), kind);
                    EXPECT_TRUE(AdmittedBy(kind, row));
                    EXPECT_EQ(row.printed.has_value(), kind == EquationKind::Nonstandard);
                    // Equations are finished inside this branch. The checks after it are for
                    // tasks, whose answers come from other functions than AnswerText.
                    if (!AsksTasks(kind)) {
                        EXPECT_EQ(row.answer, AnswerText(kind, row.a, row.b, row.c, ","));
                        EXPECT_TRUE(row.task.isEmpty());
                        continue;
                    }
                    // From here on the leading coefficient is not passed: a task is worked out
                    // from b and c, which take the places of p and q in x² + px + q.
                    EXPECT_TRUE(GivenFits(kind, row.b, row.c, row.given));
                    // Checked in both directions: a task of the other kinds that hid a coefficient
                    // would fail here just as a VietaOther task that hid none.
                    EXPECT_EQ(row.given.hidden != HiddenCoefficient::None,
                              kind == EquationKind::VietaOther);
                    EXPECT_EQ(row.task,
                              TaskSentence(kind, row.b, row.c, row.given, Language::Russian));
                    // TaskAnswer gives UTF-8 while the row holds a QString, hence the conversion
                    // before comparing.
                    EXPECT_EQ(row.answer, FromUtf8(TaskAnswer(kind, row.b, row.c, row.given)));
                }
    }
}

// Without repeats each kind keeps its own list: no equation comes twice
// among a kind's rows while its ranges last.
TEST(MixedKinds, EachKindKeepsItsOwnList) {
    // Reduced: 65 equations for its 2 rows of every card, 8 · 4 · 2 = 64 rows.
    const Kinds mix{EquationKind::Complete, EquationKind::Reduced};
    // Eight sheets are chosen to use up the lists almost exactly. A ninth would ask for 72 reduced
    // equations where only 65 exist, and repeats could no longer be avoided.
    const ClassSet set = Mixed(mix, 8, true);
    // Distinct equations and plain row counts are gathered side by side for each kind. A set drops
    // duplicates, so a kind has no repeats exactly when its two numbers agree.
    std::map<EquationKind, std::set<std::tuple<int, int, int>>> forms;
    std::map<EquationKind, int> rows;
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (std::size_t r = 0; r < card.rows.size(); ++r) {
                const RowRecord& row = card.rows[r];
                // Equations are compared by their normal form, so two rows with different
                // coefficients but one normal form count as the same equation.
                const NormalForm f = NormalFormOf(row.a, row.b, row.c);
                // The mix has two kinds, so of a card's five rows 0, 2 and 4 are Complete and 1
                // and 3 are Reduced.
                forms[mix[r % 2]].insert({f.a, f.b, f.c});
                ++rows[mix[r % 2]];
            }
    EXPECT_EQ(rows[EquationKind::Reduced], 64);
    EXPECT_EQ(forms[EquationKind::Reduced].size(), 64u);
    // Three rows on each of 8 · 4 = 32 cards make 96, so this kind's list is used to its very last
    // equation.
    EXPECT_EQ(rows[EquationKind::Complete], 96);
    EXPECT_EQ(forms[EquationKind::Complete].size(), 96u);  // all 96 the ranges admit
}

// The file says the kinds in turn; it loads back the same, and every row
// is checked against its own kind.
TEST(MixedKinds, TheFileRecordsTheMixAndChecksEachRow) {
    const Kinds mixes[] = {
        {EquationKind::Reduced, EquationKind::Roots},
        {EquationKind::VietaOther, EquationKind::Reduced, EquationKind::Nonstandard},
        {EquationKind::Complete, EquationKind::VietaSum, EquationKind::VietaGuess,
         EquationKind::VietaCompose},
    };
    for (const Kinds& mix : mixes) {
        SCOPED_TRACE(NamesOf(mix.front()).option);
        // The whole set goes to JSON and back. Both the sheets and the look are compared, since
        // the mix is kept in the look and not in the rows.
        const ClassSet each = Mixed(mix, 2, true, AnswerPlacement::Solutions);
        const SheetSetFileResult loaded =
            ParseSheetSetFile(SheetsToJson(each.sheets, LookOf(each)));
        // Stops the test on a refused file, as comparing the sheets of a failed load would only
        // add noise to the message that matters.
        ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.sheets, each.sheets);
        EXPECT_EQ(loaded.look, LookOf(each));
    }
    const ClassSet set = Mixed({EquationKind::Reduced, EquationKind::Roots}, 2);
    // The cases below spoil copies of this text by replacing exact pieces of it.
    // QByteArray::replace leaves the bytes alone when a piece is not found, so the check of the
    // opening that follows shows that the kinds are written as the replacements expect.
    const QByteArray json = SheetsToJson(set.sheets, LookOf(set));
    EXPECT_TRUE(json.startsWith("{\"kinds\":[\"reduced\",\"roots\"],\"mark\":"));
    const ClassSet tasks = Mixed({EquationKind::Reduced, EquationKind::VietaGuess}, 1);
    const QByteArray tasksJson = SheetsToJson(tasks.sheets, LookOf(tasks));

    // One message serves four of the faults below: too few kinds, a repeated one, an unknown one
    // and six where five is the most.
    const QString wrongKinds =
        u"Файл: «kinds» — не виды уравнений по очереди: нужно от 2 до 5 разных из all, complete, "
        "incomplete, reduced, even-b, roots, vieta-sum, vieta-compose, vieta-other, vieta-guess, "
        "nonstandard."_s;
    // Each case changes one thing in a good file and expects one message. With the kinds swapped,
    // row 4, made for roots, is checked as reduced and fails for its leading coefficient; that row
    // number depends on the equations generated, so a change in the generator can move it. With
    // the task kinds swapped, row 1 holds an equation but is read as a task, and its missing key
    // is what gets reported.
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"the kinds the other way round",
         QByteArray(json).replace("[\"reduced\",\"roots\"]", "[\"roots\",\"reduced\"]"),
         u"Лист 1, карточка 1, строка 4: уравнение не подходит к виду «приведённые (A = 1)»."_s},
        {"one kind", QByteArray(json).replace("[\"reduced\",\"roots\"]", "[\"reduced\"]"),
         wrongKinds},
        {"a kind twice",
         QByteArray(json).replace("[\"reduced\",\"roots\"]", "[\"reduced\",\"reduced\"]"),
         wrongKinds},
        {"a kind no set has",
         QByteArray(json).replace("[\"reduced\",\"roots\"]", "[\"reduced\",\"cubic\"]"),
         wrongKinds},
        {"six kinds",
         QByteArray(json).replace(
             "[\"reduced\",\"roots\"]",
             "[\"reduced\",\"roots\",\"all\",\"complete\",\"even-b\",\"incomplete\"]"),
         wrongKinds},
        {"a kind besides", QByteArray(json).replace("{\"kinds\"", "{\"kind\":\"roots\",\"kinds\""),
         u"Файл: «kind» и «kinds» вместе не бывают."_s},
        {"tasks in the classic look", QByteArray(tasksJson).replace(",\"look\":\"textbook\"", ""),
         u"Файл: уравнения вида «Виет: корни подбором» бывают только с «look»: textbook."_s},
        {"an exam's answer for tasks",
         QByteArray(tasksJson).replace("{\"kinds\"", "{\"exam\":\"sum\",\"kinds\""),
         u"Файл: «exam» не бывает с заданиями вида «Виет: корни подбором»: у них свои ответы."_s},
        {"a task where an equation stands",
         QByteArray(tasksJson).replace("[\"reduced\",\"vieta-guess\"]",
                                       "[\"vieta-guess\",\"reduced\"]"),
         u"Карточка 1, строка 1: нет ключа «task»."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string, which gtest prints as readable text when the messages differ.
        EXPECT_EQ(ParseSheetSetFile(c.bytes).error.toStdString(), c.error.toStdString());
    }
}

// The set's line names the kinds by their options, and the longest such
// line stays within what a file takes.
TEST(MixedKinds, TheSetsLineNamesTheMix) {
    // Only the end of the line is compared, so the test holds whatever the settings before it look
    // like.
    EXPECT_TRUE(Mixed({EquationKind::Complete, EquationKind::Incomplete, EquationKind::Roots}, 1)
                    .mark.endsWith(u"; по очереди: complete,incomplete,roots"_s));
    GeneratorSettings widest;
    widest.AMin = widest.BMin = widest.CMin = -30;
    widest.AMax = widest.BMax = widest.CMax = 10;  // from −30 to −11
    for (const Language language : {Language::Russian, Language::English}) {
        // Puts together the longest line: a six-digit set number, both switches on and the five
        // longest option names. Those have 13, 11, 11, 11 and 10 characters, 60 with the commas
        // between them. A new kind with an option longer than ten characters belongs in this mix.
        const QString longest = SetMark(
            widest,
            {.setNumber = 999999,
             .kind = EquationKind::VietaCompose,
             .mix = {EquationKind::VietaCompose, EquationKind::Nonstandard,
                     EquationKind::VietaOther, EquationKind::VietaGuess, EquationKind::Incomplete},
             .noRepeat = true,
             .nameLine = true},
            language);
        EXPECT_LE(longest.size(), sheet_file_limits::kMaxMarkLength) << longest.toStdString();
    }
}

// The key solves each row by its own kind's route; the textbook card asks
// each row as its kind does.
TEST(MixedKinds, EachRowSolvedAndAskedAsItsKind) {
    // EvenB and Roots are paired because their solutions start from different formulas, D₁ and D,
    // so a row solved by its neighbour's route is noticed.
    const ClassSet set =
        Mixed({EquationKind::EvenB, EquationKind::Roots}, 1, false, AnswerPlacement::Solutions);
    const QString card = FirstKeyCardText(set);
    // The key numbers its solutions "1)", "2)" and so on, followed by two spaces. Cutting the
    // card's text at these marks gives one row's solution, so a formula found in a neighbouring
    // row cannot satisfy the check.
    const qsizetype second = card.indexOf(u"2)  "_s);
    // indexOf gives −1 when the mark is missing, and the cuts below would then no longer be single
    // rows.
    ASSERT_GT(second, 0);
    EXPECT_TRUE(card.left(second).contains(u"D₁ = k² − ac"_s)) << card.toStdString();
    EXPECT_TRUE(card.mid(second, card.indexOf(u"3)  "_s) - second).contains(u"D = b² − 4ac"_s))
        << card.toStdString();

    // This mix has only plain equations and does not bring the textbook look by itself, so the
    // look is set on a copy. The sheets stay the same, and the original's first sheet is laid out
    // with the copy's look.
    ClassSet textbook = set;
    textbook.style.look = CardLook::Textbook;
    const TextbookCard first = TextbookPageOf(textbook, set.sheets[0], QSize(794, 1123)).cards[0];
    EXPECT_EQ(first.task.text, u"Решите уравнения:"_s);
    // The line above is shared by the card, while the blanks follow each row's kind: two roots to
    // fill in for EvenB, one open answer for Roots, which may have no root at all.
    EXPECT_EQ(first.answers[0].text, u"x₁ = ______  x₂ = ______"_s);
    EXPECT_EQ(first.answers[1].text, u"Ответ: ______________"_s);
}

// A task among equations: the key solves it by the theorem and the next row
// by the formula; on the card the line above asks for tasks, each row with
// its own blank under it.
TEST(MixedKinds, ATaskAmongEquationsSolvedAndAskedAsItsKind) {
    const ClassSet set = Mixed({EquationKind::VietaSum, EquationKind::Reduced}, 1, false,
                               AnswerPlacement::Solutions);
    // Nothing in the request asks for this look; the task in the mix brings it. Laying out a
    // textbook page below makes sense only if it did.
    ASSERT_EQ(set.style.look, CardLook::Textbook);
    const QString card = FirstKeyCardText(set);
    const qsizetype second = card.indexOf(u"2)  "_s);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(card.left(second).contains(u"По теореме Виета"_s)) << card.toStdString();
    EXPECT_TRUE(card.mid(second, card.indexOf(u"3)  "_s) - second).contains(u"D = b² − 4ac"_s))
        << card.toStdString();

    const TextbookCard first = TextbookPageOf(set, set.sheets[0], QSize(794, 1123)).cards[0];
    EXPECT_EQ(first.task.text, u"Выполните задания:"_s);
    // A task's sentence takes the place where the row's equation would stand, so equations[0]
    // begins with words.
    EXPECT_TRUE(first.equations[0].text.startsWith(u"Не решая уравнение x²"_s));
    EXPECT_EQ(first.answers[0].text, u"x₁ + x₂ = ______  x₁·x₂ = ______"_s);
    EXPECT_EQ(first.answers[1].text, u"x₁ = ______  x₂ = ______"_s);
    // Each answer's blank stands under its row.
    for (std::size_t r = 0; r < first.answers.size(); ++r)
        EXPECT_GT(first.answers[r].topLeft.y(), first.equations[r].topLeft.y()) << r;
}
