#pragma once

#include <QSize>

#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_layout.h"

// The answer key of a set with separate answers: a title, then for every
// card of the set in order its header and its five answer lines, the texts
// the strips beside the cards would show, in columns and rows of cards.

// How a key page of this size holds its cards: down the first column, then
// the next.
struct KeyGrid {
    int columns;
    int rows;
};
KeyGrid KeyGridFor(QSize page);

// Cards to a key page of this size: at least 12 on A4 either way round.
int KeyCardsPerPage(QSize page);
std::vector<KeyPage> AnswerKeyPages(const ClassSet& set, QSize page);
