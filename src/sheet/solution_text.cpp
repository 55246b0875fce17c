#include "sheet/solution_text.h"

#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

// Whole sentences, the step's mathematics as their arguments in order.
QString Sentence(Phrase phrase) {
    switch (phrase) {
        case Phrase::Formula:
            return u"%1"_s;
        case Phrase::NoRealRoots:
            return u"%1, корней нет"_s;
        case Phrase::OneRoot:
            return u"%1, уравнение имеет один корень: %2"_s;
        case Phrase::EitherFactor:
            return u"%1 или %2"_s;
        case Phrase::AnswerTwoRoots:
            return u"Ответ: %1; %2."_s;
        case Phrase::AnswerOneRoot:
            return u"Ответ: %1."_s;
        case Phrase::AnswerNoRoots:
            return u"Ответ: корней нет."_s;
        case Phrase::ByVieta:
            return u"По теореме Виета %1, %2"_s;
        case Phrase::GuessedRoots:
            return u"%1: %2 и %3"_s;
        case Phrase::Answer:
            return u"Ответ: %1."_s;
    }
    return {};
}

}  // namespace

QString SolutionStepText(const SolutionStep& step) {
    QString text = Sentence(step.phrase);
    // The mathematics holds no "%", so one argument cannot fill another's place.
    for (const std::string& math : step.math) text = text.arg(FromUtf8(math));
    return text;
}
