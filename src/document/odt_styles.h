#pragma once

#include <QByteArray>
#include <QString>

#include "document/odt_measures.h"
#include "sheet/class_set.h"

// The named styles a teacher sees in the word processor, by the names the
// document's texts refer to them.
namespace odt_style {
inline const QString kCardHeader = QStringLiteral("CardHeader");
inline const QString kEquation = QStringLiteral("Equation");
inline const QString kStripHeader = QStringLiteral("StripHeader");
inline const QString kStripAnswer = QStringLiteral("StripAnswer");
inline const QString kKeyTitle = QStringLiteral("KeyTitle");
inline const QString kKeyHeader = QStringLiteral("KeyHeader");
inline const QString kKeyAnswer = QStringLiteral("KeyAnswer");
inline const QString kSolutionEquation = QStringLiteral("SolutionEquation");
inline const QString kSolutionStep = QStringLiteral("SolutionStep");
inline const QString kSquare = QStringLiteral("Square");  // the exponent, a superscript
// The card pages' master page, and the key pages' that numbers them anew.
inline const QString kCardPages = QStringLiteral("Cards");
inline const QString kKeyPages = QStringLiteral("Key");
}  // namespace odt_style

// styles.xml: the sheet's font, the named styles, the A4 page and, when the
// set has a mark, the footers that carry it with the page's place; the key
// has that many pages.
QByteArray OdtStyles(const ClassSet& set, const OdtMeasures& measures, int keyPages);
