#pragma once

// The worked solutions of a set's first card as its key prints them, its
// lines joined by spaces.
#include <QFontMetrics>
#include <QString>

#include <vector>

#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/solution_key.h"

inline QString FirstKeyCardText(const ClassSet& set) {
    const std::vector<KeyPage> pages =
        SolutionKeyPages(set, CardSheet().PageSize(), QFontMetrics(SheetFont()));
    QString text;
    for (const KeyLine& line : pages.at(0).cards.at(0).lines) text += line.placed.text + u' ';
    return text;
}
