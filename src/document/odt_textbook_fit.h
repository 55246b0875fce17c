#pragma once

#include <QString>

#include "document/odt_measures.h"
#include "sheet/class_set.h"

// How the textbook's cards fit the document's tables, four to a page: a
// reader wraps what is too wide for its column and grows a row for what is
// too high, so the sizes and texts are chosen to need neither.
struct OdtTextbookFit {
    // The cards' text size in points: the named styles' own 14, or for
    // large print about 1.3 times it, as large as still fits; for tasks,
    // whose sentences take lines of their own, smaller where 14 does not fit.
    int points;
    bool large;  // sized by styles of their own (LargeEquation, …): not 14
    // Both texts of the name line on one line of the strip: where its
    // header row would not hold three lines otherwise (a landscape page).
    bool nameLineOnOneLine;
    QString title;  // cut with an ellipsis to its column
};

OdtTextbookFit FitTextbook(const ClassSet& set, const OdtMeasures& measures);

// Between the name line's two texts on one line.
inline const QString kOdtNameLineGap = QStringLiteral("   ");
