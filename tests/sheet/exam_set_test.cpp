// Sets whose answers are the exam's one number.
#include <gtest/gtest.h>

#include "first_key_card.h"
#include "sheet/class_set.h"
#include "sheet/sheet_file.h"
#include "sheet/textbook_page.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

// Hands the optional back unchecked, since some tests expect no set. An empty mix leaves the kind
// to decide the rows alone.
std::optional<ClassSet> Exam(ExamAnswer exam, EquationKind kind = EquationKind::All,
                             AnswerPlacement answers = AnswerPlacement::Beside,
                             std::vector<EquationKind> mix = {}) {
    return MakeClassSet({GeneratorSettings{},
                         2,
                         {.kind = kind, .mix = std::move(mix), .answers = answers, .exam = exam}},
                        ",");
}

}  // namespace

// Each row answers the one number, exactly, with the set's separator; the
// file says which and loads back the same.
TEST(ExamSet, EveryRowAnswersItsNumber) {
    for (const ExamNames& names : kExamNames) {
        SCOPED_TRACE(std::string(names.option));
        // Nonstandard rows are not printed in standard form, yet the expected number is worked out
        // from a, b and c, so the answer may not depend on how the equation is printed.
        const std::optional<ClassSet> set = Exam(names.exam, EquationKind::Nonstandard);
        ASSERT_TRUE(set.has_value());
        for (const SheetRecord& sheet : set->sheets)
            for (const CardRecord& card : sheet.cards)
                for (const RowRecord& row : card.rows)
                    EXPECT_EQ(row.answer,
                              FromUtf8(DecimalText(ExamValue(names.exam, row.a, row.b, row.c), ",",
                                                   "-")));
        const QByteArray json = SheetsToJson(set->sheets, LookOf(*set));
        // Reads the option's characters up to a closing zero, so the names in the table have to be
        // zero-terminated.
        EXPECT_TRUE(json.contains("\"exam\":\"" + QByteArray(names.option.data()) + "\""));
        const SheetSetFileResult loaded = ParseSheetSetFile(json);
        ASSERT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.sheets, set->sheets);
        // The exam's number is part of the look, so it has to survive the file along with the
        // rows.
        EXPECT_EQ(loaded.look, LookOf(*set));
    }
}

// Rows that may have no root have no one number: such sets are not made,
// and their files are refused; an answer of another number is refused.
TEST(ExamSet, OnlyKindsWhoseRowsHaveRoots) {
    EXPECT_FALSE(Exam(ExamAnswer::Sum, EquationKind::Roots).has_value());
    // One unsuitable kind in the mix is enough to refuse the set: incomplete equations include
    // ones such as x² + 4 = 0, which has no real root.
    EXPECT_FALSE(Exam(ExamAnswer::Sum, EquationKind::Complete, AnswerPlacement::Beside,
                      {EquationKind::Complete, EquationKind::Incomplete})
                     .has_value());
    EXPECT_TRUE(Exam(ExamAnswer::Sum, EquationKind::Complete, AnswerPlacement::Beside,
                     {EquationKind::Complete, EquationKind::Nonstandard})
                    .has_value());

    const ClassSet smaller = *Exam(ExamAnswer::Smaller);
    const QByteArray json = SheetsToJson(smaller.sheets, LookOf(smaller));
    // The discriminant is 16 + 48 = 64, so the roots are (4 ± 8) / (−8), which are −1,5 and 0,5.
    // The smaller is the answer here, and the first case below makes the file ask for the larger.
    const RowRecord& first = smaller.sheets[0].cards[0].rows[0];  // −4x² − 4x + 3 = 0
    // The record writes the minus as a plain hyphen, unlike the key's solutions, which use the
    // typographic sign.
    ASSERT_EQ(first.answer, u"-1,5"_s);
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"another number", QByteArray(json).replace("\"exam\":\"smaller\"", "\"exam\":\"larger\""),
         u"Лист 1, карточка 1, строка 1: текст «answer» не соответствует коэффициентам: должно "
         "быть «0.5» (или то же с запятой)."_s},
        {"an exam no set has", QByteArray(json).replace("\"smaller\"", "\"largest\""),
         u"Файл: «exam» — не ответ как в ОГЭ: нужно larger, smaller, sum или product."_s},
        {"rows without roots",
         QByteArray(json).replace("{\"exam\"", "{\"kind\":\"roots\",\"exam\""),
         u"Файл: «exam» не бывает с уравнениями вида «сколько корней»: в них бывают уравнения "
         "без корней."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loader recomputes each answer from the coefficients, so a changed exam name alone
        // makes the first row fail.
        EXPECT_EQ(ParseSheetSetFile(c.bytes).error.toStdString(), c.error.toStdString());
    }
}

// The card asks for the number in the exam's words, with a blank for it;
// the key's solutions end with it.
TEST(ExamSet, TheCardAsksAndTheKeyAnswers) {
    ClassSet set = *Exam(ExamAnswer::Product, EquationKind::All, AnswerPlacement::Solutions);
    // Set by hand because kind All does not bring the textbook look by itself, and the card's
    // wording is read from a textbook page.
    set.style.look = CardLook::Textbook;
    const TextbookCard card = TextbookPageOf(set, set.sheets[0], QSize(794, 1123)).cards[0];
    EXPECT_EQ(card.task.text,
              u"Решите уравнение. Если уравнение имеет более одного корня, в "
              "ответ запишите произведение корней."_s);
    EXPECT_EQ(card.answers[0].text, u"Ответ: ______________"_s);

    const QString solutions = FirstKeyCardText(set);
    const CardRecord& first = set.sheets[0].cards[0];
    // Moves past each answer found, so the answers must come in the rows' order and two equal ones
    // cannot match the same place.
    qsizetype from = 0;
    for (std::size_t r = 0; r < first.rows.size(); ++r) {
        const RowRecord& row = first.rows[r];
        // Expects the typographic minus. For −4x² − 4x + 3 = 0 the product is 3 / (−4), which
        // prints as −0,75.
        const QString answer = u"Ответ: %1."_s.arg(
            FromUtf8(DecimalText(ExamValue(ExamAnswer::Product, row.a, row.b, row.c), ",", "−")));
        const qsizetype at = solutions.indexOf(answer, from);
        EXPECT_GE(at, 0) << answer.toStdString() << " in " << solutions.toStdString();
        // The answer ends the row's solution: the next row, or nothing, follows it.
        const QString after = solutions.mid(at + answer.size() + 1, 3);
        // One separating character is skipped and three are read. The loop counts from zero and
        // the rows are numbered from one, so after row r comes the number r + 2: after the first
        // answer, "2) ".
        EXPECT_TRUE(after.isEmpty() || after == u"%1) "_s.arg(r + 2)) << after.toStdString();
        from = at + answer.size();
    }
    // The list of both roots must not remain as the answer once the exam's single number takes its
    // place.
    EXPECT_FALSE(solutions.contains(u"Ответ: −1,5; 0,5."_s));
}
