#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

#include "sheet/class_set.h"

// The answer key of a set with separate answers: a title, then for every
// card of the set in order its header and its five answer lines, the texts
// the strips beside the cards would show, in columns and rows of cards.
struct PlacedText {
    QPoint topLeft;  // in page pixels, the top of the text's line
    QString text;

    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// How a key page of this size holds its cards: down the first column, then
// the next.
struct KeyGrid {
    int columns;
    int rows;
};
KeyGrid KeyGridFor(QSize page);

// Cards to a key page of this size: at least 12 on A4 either way round.
int KeyCardsPerPage(QSize page);
int KeyPageCount(const ClassSet& set, QSize page);
// The texts of key page `index` (from 0).
std::vector<PlacedText> KeyPageTexts(const ClassSet& set, int index, QSize page);
