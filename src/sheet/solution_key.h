#pragma once

#include <QSize>

#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_layout.h"

class QFontMetrics;

// The key of worked solutions: a title, then for every card of the set in
// order its header and, per equation, the equation and the steps of its
// solution, packed into lines as wide as the page allows. A card is never
// split between pages; as many as fit go on one.
// From a card's header, in page pixels: its equations, and their steps.
inline constexpr int kSolutionEquationIndent = 4;
inline constexpr int kSolutionStepIndent = 28;
std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page, const QFontMetrics& metrics);
