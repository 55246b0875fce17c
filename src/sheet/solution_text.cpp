#include "sheet/solution_text.h"

#include "sheet/page_text.h"
#include "sheet/utf8.h"

namespace {

// Whole sentences in the order of Phrase, the step's mathematics as their
// arguments in order.
constexpr const char* kSentences[] = {
    "%1",
    QT_TRANSLATE_NOOP("Solution", "%1, корней нет"),
    QT_TRANSLATE_NOOP("Solution", "%1, уравнение имеет один корень: %2"),
    QT_TRANSLATE_NOOP("Solution", "%1 или %2"),
    QT_TRANSLATE_NOOP("Solution", "Ответ: %1; %2."),
    QT_TRANSLATE_NOOP("Solution", "Ответ: %1."),
    QT_TRANSLATE_NOOP("Solution", "Ответ: корней нет."),
};
static_assert(std::size(kSentences) == static_cast<std::size_t>(Phrase::AnswerNoRoots) + 1);

}  // namespace

QString SolutionStepText(const SolutionStep& step, Language language) {
    QString text =
        PageText(language, "Solution", kSentences[static_cast<std::size_t>(step.phrase)]);
    // The mathematics holds no "%", so one argument cannot fill another's place.
    for (const std::string& math : step.math) text = text.arg(FromUtf8(math));
    return text;
}
