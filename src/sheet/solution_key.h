#pragma once

#include <QSize>

#include <string>
#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_page.h"

class QFontMetrics;

// The key of worked solutions: a title, then for every card of the set in
// order its header and, per equation, the equation and the steps of its
// solution, packed into lines as wide as the page allows. A card is never
// split between pages; as many as fit go on one.
using KeyPage = std::vector<PlacedText>;
// From a card's header, in page pixels: its equations, and their steps.
inline constexpr int kSolutionEquationIndent = 4;
inline constexpr int kSolutionStepIndent = 28;

// The key laid out as the cards each page holds and how their steps join
// on lines; a page's texts are made again when asked for, so that a key of
// a thousand pages is not held at once. The set must outlive it; the
// metrics are those of the sheet's font.
class SolutionKey {
  public:
    SolutionKey(const ClassSet& set, QSize page, const QFontMetrics& metrics);
    int PageCount() const { return static_cast<int>(starts_.size()) - 1; }
    // Page `index` (from 0).
    KeyPage Page(int index) const;

  private:
    const ClassSet* set_;
    std::string separator_;
    // For each card through the set, each step of its rows in order: on
    // the line before, or on one of its own.
    std::vector<std::vector<bool>> joins_;
    std::vector<int> starts_;  // each page's first card, counted through the set; then the count
};

// Every page at once.
std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page, const QFontMetrics& metrics);
