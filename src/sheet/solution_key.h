#pragma once

#include <QSize>

#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_layout.h"

class QFontMetrics;

// The key of worked solutions: a title naming the page's first and last
// card (or its one card), then for every card of the set in order its header
// and, per equation, a line that starts with the equation and goes on with
// the steps of its solution, continued on indented lines as wide as the page
// allows; a step is split, after a comma, only where that saves a line. A
// card is never split between pages; as many as fit go on one, on a
// portrait page at least four.
// From a card's header, in page pixels: its equations' lines, and the
// lines that continue them.
inline constexpr int kSolutionEquationIndent = 4;
inline constexpr int kSolutionStepIndent = 28;
std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page, const QFontMetrics& metrics);
