/*
 * Puts a task on x² + px + q = 0 into words for a card. The kind picks a sentence template, which
 * is translated and then filled with the strings from TaskMath; TaskRow stores the result beside
 * the answer. TaskAnswerBlank serves cards that leave the answer to be written in.
 */
#include "sheet/task_text.h"

#include <string>
#include <vector>

#include "sheet/page_text.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

// Whole sentences, the task's mathematics as their arguments in order.
const char* SentenceSource(EquationKind kind) {
    switch (kind) {
        case EquationKind::VietaCompose:
            return QT_TRANSLATE_NOOP(
                "Card",
                "Составьте приведённое квадратное уравнение, корни которого равны %1 и %2.");
        case EquationKind::VietaOther:
            return QT_TRANSLATE_NOOP(
                "Card",
                "Один из корней уравнения %1 равен %2. Найдите другой корень и коэффициент %3.");
        case EquationKind::VietaGuess:
            return QT_TRANSLATE_NOOP("Card", "Найдите корни уравнения %1 подбором.");
        // A kind without a case of its own gets this sentence and, from TaskAnswerBlank, the sum
        // and product blank, so a new kind of task needs a case in both switches.
        default:
            return QT_TRANSLATE_NOOP(
                "Card", "Не решая уравнение %1, найдите сумму и произведение его корней.");
    }
}

}  // namespace

QString TaskSentence(EquationKind kind, int p, int q, TaskGiven given, Language language) {
    // Looked up with its markers still in place. Each arg() fills the lowest-numbered marker left,
    // so a translation may reorder them, but TaskMath must give as many strings as the template
    // has markers: three for VietaOther.
    QString text = PageText(language, "Card", SentenceSource(kind));
    // The mathematics holds no "%", so one argument cannot fill another's place.
    for (const std::string& math : TaskMath(kind, p, q, given)) text = text.arg(FromUtf8(math));
    return text;
}

RowRecord TaskRow(EquationKind kind, int p, int q, TaskGiven given, Language language) {
    // The values go by position: 1, p and q are a, b and c, from which BreaksOf in
    // textbook_page.cpp asks TaskMath for the same strings again.
    return {1,     p,
            q,     {},
            {},    FromUtf8(TaskAnswer(kind, p, q, given)),
            given, TaskSentence(kind, p, q, given, language),
            {}};
}

QString TaskAnswerBlank(EquationKind kind, const RowRecord& row, Language language) {
    switch (kind) {
        case EquationKind::VietaCompose:
            return PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Ответ: ______________"));
        case EquationKind::VietaOther:
            return u"x₂ = ______  %1 = ______"_s.arg(
                row.given.hidden == HiddenCoefficient::P ? u"p"_s : u"q"_s);
        case EquationKind::VietaGuess:
            return u"x₁ = ______  x₂ = ______"_s;
        default:
            return u"x₁ + x₂ = ______  x₁·x₂ = ______"_s;
    }
}
