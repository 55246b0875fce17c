#include "document/odt_measures.h"

#include "sheet/layout.h"
#include "sheet/solution_key.h"

namespace {

constexpr double kMmPerPixel = 25.4 / 96.0;
constexpr double kMarkRoom = 6.0;
// Four cards and the key's rows fill the body to this much short of its
// end, so that rounding in a reader never pushes the last one over.
constexpr double kSlack = 2.0;
constexpr double kEndLine = 0.5;
// The header row is as high as two equation rows: the sheet leaves room
// above its card headers.
constexpr double kHeaderInRows = 2.0;
constexpr double kEquationRows = 5.0;
constexpr int kCardsOnPage = 4;
// The printed key's grid and indents, in page pixels.
constexpr double kKeyColumn = 349.0;
constexpr double kKeyTitle = 52.0;
constexpr double kKeyTitleAbove = 10.0;
constexpr double kKeyTitleBelow = 20.0;
constexpr double kKeyAnswerIndent = 4.0;

double Mm(double pixels) {
    return pixels * kMmPerPixel;
}

int LayoutX(int element) {
    return SheetLayout()[static_cast<std::size_t>(element)].x;
}

int LayoutX(const char* name) {
    return LayoutX(ElementIndex(name));
}

}  // namespace

OdtMeasures MeasuresFor(PageOrientation orientation) {
    const bool portrait = orientation == PageOrientation::Portrait;
    OdtMeasures m{};
    m.pagePixels =
        portrait ? QSize(kPageShortSide, kPageLongSide) : QSize(kPageLongSide, kPageShortSide);
    m.pageWidth = portrait ? 210.0 : 297.0;
    m.pageHeight = portrait ? 297.0 : 210.0;
    m.margin = 10.0;
    m.markRoom = kMarkRoom;
    m.bodyWidth = m.pageWidth - 2 * m.margin;
    m.bodyHeight = m.pageHeight - 2 * m.margin;

    const int left = LayoutX("QRShape7");
    const int divider = LayoutX("QRShape1");
    const int right = LayoutX("QRShape6");
    m.cardColumn = m.bodyWidth * (divider - left) / (right - left);
    m.answerColumn = m.bodyWidth - m.cardColumn;
    const RowSlot& row = CardSlots()[0].rows[1];  // the very first lead stands out by two pixels
    m.cardIndent = Mm(LayoutX(row.lead) - left);
    m.tailTab = Mm(LayoutX(row.tail) - LayoutX(row.lead));
    m.answerIndent = Mm(LayoutX(row.answer) - divider);
    m.equationRow = (m.bodyHeight - kSlack) / kCardsOnPage / (kHeaderInRows + kEquationRows);
    m.headerRow = kHeaderInRows * m.equationRow;

    m.key = KeyGridFor(m.pagePixels);
    m.keyColumn = Mm(kKeyColumn);
    m.keyTitle = Mm(kKeyTitle);
    m.keyTitleAbove = Mm(kKeyTitleAbove);
    m.keyTitleBelow = Mm(kKeyTitleBelow);
    m.keyRow = (m.bodyHeight - m.keyTitle - kSlack) / m.key.rows;
    m.keyAnswerIndent = Mm(kKeyAnswerIndent);
    m.solutionEquationIndent = Mm(kSolutionEquationIndent);
    m.solutionStepIndent = Mm(kSolutionStepIndent);
    m.endLine = kEndLine;
    return m;
}
