#include "sheet/task_text.h"

#include <string>
#include <vector>

#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

// Whole sentences, the task's mathematics as their arguments in order.
QString Sentence(EquationKind kind) {
    switch (kind) {
        case EquationKind::VietaCompose:
            return u"Составьте приведённое квадратное уравнение, корни которого равны %1 и %2."_s;
        case EquationKind::VietaOther:
            return u"Один из корней уравнения %1 равен %2. Найдите другой корень и коэффициент "
                   "%3."_s;
        case EquationKind::VietaGuess:
            return u"Найдите корни уравнения %1 подбором."_s;
        default:
            return u"Не решая уравнение %1, найдите сумму и произведение его корней."_s;
    }
}

}  // namespace

QString TaskSentence(EquationKind kind, int p, int q, TaskGiven given) {
    QString text = Sentence(kind);
    // The mathematics holds no "%", so one argument cannot fill another's place.
    for (const std::string& math : TaskMath(kind, p, q, given)) text = text.arg(FromUtf8(math));
    return text;
}

RowRecord TaskRow(EquationKind kind, int p, int q, TaskGiven given) {
    return {1,     p,
            q,     {},
            {},    FromUtf8(TaskAnswer(kind, p, q, given)),
            given, TaskSentence(kind, p, q, given)};
}

QString TaskAnswerBlank(EquationKind kind, const RowRecord& row) {
    switch (kind) {
        case EquationKind::VietaCompose:
            return u"Ответ: ______________"_s;
        case EquationKind::VietaOther:
            return u"x₂ = ______  %1 = ______"_s.arg(
                row.given.hidden == HiddenCoefficient::P ? u"p"_s : u"q"_s);
        case EquationKind::VietaGuess:
            return u"x₁ = ______  x₂ = ______"_s;
        default:
            return u"x₁ + x₂ = ______  x₁·x₂ = ______"_s;
    }
}
