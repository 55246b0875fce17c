/*
 * Makes the wording of a card in the textbook look from a row, a kind or a card's number. Fixed
 * phrases go through PageText in the set's language, while equations and answers are only typeset.
 * An exam's answer outranks the kind of the rows, both in the line above them and in the blank
 * under or beside them.
 */
#include "sheet/textbook_text.h"

#include <QStringList>

#include "generator/printed_equation.h"
#include "generator/solution.h"
#include "sheet/page_text.h"
#include "sheet/task_text.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

QString TextbookEquationText(const RowRecord& row) {
    // The task is tested first because TaskRow also fills a, b and c: falling through would print
    // the equation itself, which for VietaCompose is what the student has to find.
    if (!row.task.isEmpty()) return row.task;
    if (row.printed) return FromUtf8(PrintedText(*row.printed));
    return FromUtf8(TextbookEquation(row.a, row.b, row.c));
}

QString TextbookAnswerText(const QString& answer) {
    // Splitting and joining again turns runs of spaces into one. The names below are matched as
    // whole words, so "x1 = -1,5;" becomes "x₁ = −1,5;", while an "x1" with anything attached
    // stays as it is.
    QStringList words = answer.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        word.replace(u'-', QChar(0x2212));
        if (word == u"x1"_s) word = u"x₁"_s;
        if (word == u"x2"_s) word = u"x₂"_s;
        if (word == u"D1"_s) word = u"D₁"_s;
    }
    return words.join(u' ');
}

namespace {

QString OneAnswerBlank(Language language) {
    return PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Ответ: ______________"));
}

// The exam's task, one whole sentence for each number it asks.
const char* const kExamTasks[] = {
    QT_TRANSLATE_NOOP("Card",
                      "Решите уравнение. Если уравнение имеет более одного корня, в ответ "
                      "запишите больший из корней."),
    QT_TRANSLATE_NOOP("Card",
                      "Решите уравнение. Если уравнение имеет более одного корня, в ответ "
                      "запишите меньший из корней."),
    QT_TRANSLATE_NOOP("Card",
                      "Решите уравнение. Если уравнение имеет более одного корня, в ответ "
                      "запишите сумму корней."),
    QT_TRANSLATE_NOOP("Card",
                      "Решите уравнение. Если уравнение имеет более одного корня, в ответ "
                      "запишите произведение корней."),
};
// Only the counts are compared. The sentences must also stand in the order of kExamNames, since
// TextbookTask uses a position there as its index here.
static_assert(std::size(kExamTasks) == kExamNames.size());

}  // namespace

QString TextbookAnswerBlank(EquationKind kind, const RowRecord& row, Language language) {
    // Only tasks look at the row: the blank of VietaOther names the coefficient that the row
    // hides.
    if (AsksTasks(kind)) return TaskAnswerBlank(kind, row, language);
    // How many roots is answered in words, or by the roots themselves.
    if (kind == EquationKind::Roots) return OneAnswerBlank(language);
    return u"x₁ = ______  x₂ = ______"_s;
}

QString TextbookAnswerBlank(EquationKind kind, const RowRecord& row, ExamAnswer exam,
                            Language language) {
    // One number is asked whatever the kind, so the exam is tested before it.
    if (exam != ExamAnswer::None) return OneAnswerBlank(language);
    return TextbookAnswerBlank(kind, row, language);
}

QString TextbookTask(EquationKind kind, Language language) {
    if (kind == EquationKind::Roots)
        return PageText(language, "Card",
                        QT_TRANSLATE_NOOP("Card", "Сколько корней имеет уравнение?"));
    if (AsksTasks(kind))
        return PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Примените теорему Виета:"));
    if (kind == EquationKind::Nonstandard)
        return PageText(
            language, "Card",
            QT_TRANSLATE_NOOP("Card", "Приведите к виду ax² + bx + c = 0 и решите уравнения:"));
    return PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Решите уравнения:"));
}

QString TextbookTask(std::span<const EquationKind> kinds, ExamAnswer exam, Language language) {
    if (exam != ExamAnswer::None) {
        // Needs every exam other than None to be listed in kExamNames, as the position found is
        // used unchecked.
        const auto at = std::ranges::find(kExamNames, exam, &ExamNames::exam) - kExamNames.begin();
        return PageText(language, "Card", kExamTasks[at]);
    }
    // Without an exam, kinds must hold at least one kind.
    const QString first = TextbookTask(kinds.front(), language);
    // The lines are compared, not the kinds, so different kinds of tasks still share one line.
    // Roots with Nonstandard differ and neither is a task, which gives the general line for
    // equations.
    for (const EquationKind kind : kinds)
        if (TextbookTask(kind, language) != first)
            return std::ranges::any_of(kinds, AsksTasks)
                       ? PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Выполните задания:"))
                       : TextbookTask(EquationKind::All, language);
    return first;
}

QString VariantText(int card, Language language) {
    return PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Вариант %1")).arg(card);
}
