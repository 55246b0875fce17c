#pragma once

#include <QSize>

#include "sheet/answer_key.h"
#include "sheet/card_sheet.h"

// The document's measures in millimetres, taken from the printed pages so
// that the document looks like them: the sheet's margins, the split of its
// cards and answer strips, where its texts start, the key's columns.
struct OdtMeasures {
    QSize pagePixels;  // the printed page, for the key's grid
    double pageWidth;
    double pageHeight;
    double margin;     // on every side, as on the sheet
    double markRoom;   // of the bottom margin, for the mark line
    double bodyWidth;  // between the margins
    double bodyHeight;

    // A card: one table as wide as the body, split where the sheet's divider
    // stands; a header row and five equation rows, four cards to a page.
    double cardColumn;
    double answerColumn;
    double cardIndent;    // from the frame to the card's texts
    double tailTab;       // from a lead to its tail, which line up as on the sheet
    double answerIndent;  // from the divider to the strip's texts
    double headerRow;
    double equationRow;

    // A key page: the title, then a table of the printed key's grid.
    KeyGrid key;
    double keyColumn;
    double keyRow;
    double keyTitle;  // the title with the space above and under it
    double keyTitleAbove;
    double keyTitleBelow;
    double keyAnswerIndent;
    // A page of worked solutions: the printed page's texts, by their indents.
    double solutionEquationIndent;
    double solutionStepIndent;

    // The line a reader adds after a closing table, kept so low that it fits
    // under a full page.
    double endLine;
};

OdtMeasures MeasuresFor(PageOrientation orientation);
