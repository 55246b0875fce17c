#pragma once

#include <limits>
#include <optional>

// Pages of a set by their places in it, from 0, first to last; the default
// holds every page.
struct PageSpan {
    int first = 0;
    int last = std::numeric_limits<int>::max();

    bool Holds(int page) const { return page >= first && page <= last; }
    friend bool operator==(const PageSpan&, const PageSpan&) = default;
};

// The pages both hold; none when they share none.
std::optional<PageSpan> Overlap(PageSpan a, PageSpan b);

// Which of a set's pages go out: all of them, its card pages, its key pages,
// or pages by their numbers in the whole set, as the preview counts them.
struct PageSelection {
    enum class Part { All, Cards, Key, Numbers };
    Part part = Part::All;
    int firstNumber = 1;  // with Numbers, from 1; never above lastNumber
    int lastNumber = 1;

    friend bool operator==(const PageSelection&, const PageSelection&) = default;
};

// The pages selected of a set of these card pages and the key pages after
// them; none when the set has no such pages (no key beside the answers, a
// number past its last page).
std::optional<PageSpan> SelectedPages(const PageSelection& selection, int cardPages, int keyPages);
