#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

#include "sheet/class_set.h"
#include "sheet/key_layout.h"

// A card page in the textbook look as data: the cut lines, and each card's
// texts with their places in page pixels, laid out from measures of the texts
// in the font the page is set in. The page painter prints the places; every
// text's box lies inside its card's frame and clear of every other.
struct TextbookCard {
    QRect frame;                          // inside the cut lines
    PlacedText title;                     // the set's title, cut to fit; empty: none
    PlacedText date;                      // empty: none
    PlacedText variant;                   // «Вариант N»
    std::vector<PlacedText> nameLine;     // «Фамилия, имя ____», «Класс ____»
    PlacedText task;                      // «Решите уравнения:»
    std::array<PlacedText, 5> numbers;    // «1)» … «5)»
    std::array<PlacedText, 5> equations;  // aligned on «=»; a task's first line
    std::array<std::vector<PlacedText>, 5> continued;  // a task's further lines
    std::array<PlacedText, 5> answers;  // the answers, or the lines to write them on; a
                                        // task's under it

    // Every text of the card, in reading order, none empty.
    std::vector<PlacedText> Texts() const;
};

struct TextbookPage {
    int pixelSize;  // of the one font every text is set in
    std::vector<QLine> cutLines;
    std::array<TextbookCard, 4> cards;
};

// The font of the textbook look in the pixel size a page is set in.
QFont TextbookFont(int pixelSize);

// The sheet's cards as the set shows them in the textbook look, four to a
// page of this size: a column of four on a portrait page, two by two on a
// landscape one. The font is the sheet's, or about 1.3 times it when the set
// asks for large print, made smaller only where the page's widest texts would
// not fit their cards otherwise; a title too long for its card is cut short
// with an ellipsis.
TextbookPage TextbookPageOf(const ClassSet& set, const SheetRecord& sheet, QSize page);
