/*
 * Turns a choice of pages into one span counted from 0, both ends included, or into none when
 * nothing is left.
 */
#include "sheet/page_selection.h"

#include <algorithm>

std::optional<PageSpan> Overlap(PageSpan a, PageSpan b) {
    const PageSpan both{std::max(a.first, b.first), std::min(a.last, b.last)};
    if (both.first > both.last) return std::nullopt;
    return both;
}

std::optional<PageSpan> SelectedPages(const PageSelection& selection, int cardPages, int keyPages) {
    const int count = cardPages + keyPages;
    PageSpan span;
    switch (selection.part) {
        case PageSelection::Part::All:
            span = {0, count - 1};
            break;
        case PageSelection::Part::Cards:
            span = {0, cardPages - 1};
            break;
        case PageSelection::Part::Key:
            span = {cardPages, count - 1};
            break;
        case PageSelection::Part::Numbers:
            // Numbers past the set are refused, not cut short: of 8 pages, 3 to 5 give the span 2
            // to 4, while 3 to 9 give none.
            if (selection.firstNumber < 1 || selection.lastNumber > count) return std::nullopt;
            span = {selection.firstNumber - 1, selection.lastNumber - 1};
            break;
    }
    // Catches a part without pages: 8 card pages and no key give 8 to 7.
    if (span.first > span.last) return std::nullopt;
    return span;
}
