/*
 * Picks the key builder by the set's answer placement: Beside gives an empty list, and only the
 * worked solutions need the font metrics.
 */
#include "sheet/key_page.h"

#include "sheet/answer_key.h"
#include "sheet/solution_key.h"

std::vector<KeyPage> KeyPagesOf(const ClassSet& set, QSize page, const QFontMetrics& metrics) {
    switch (set.answers) {
        case AnswerPlacement::Beside:
            break;
        case AnswerPlacement::Separate:
            return AnswerKeyPages(set, page);
        case AnswerPlacement::Solutions:
            return SolutionKeyPages(set, page, metrics);
    }
    return {};
}
