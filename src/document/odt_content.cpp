/*
 * Builds the bytes of content.xml in one forward pass of an XML writer. OdtContent works out which
 * sheets and key pages the span holds, writes the automatic styles, then the body: a table for
 * each card, the key pages and a tiny closing paragraph. Styles and body meet only through name
 * strings, so a name used in the body must be one written among the styles here or one from
 * odt_style. Attributes must follow the start of their element before anything else is written,
 * and the helpers that start an element leave it open for the caller to close.
 */
#include "document/odt_content.h"

#include <QFontMetrics>

#include <algorithm>

#include "document/odf_xml.h"
#include "document/odt_styles.h"
#include "document/odt_textbook_fit.h"
#include "sheet/layout.h"
#include "sheet/name_line.h"
#include "sheet/page_text.h"
#include "sheet/textbook_page.h"

using namespace Qt::StringLiterals;
using namespace odf;

namespace {

const QString kLine = u"0.5pt solid #000000"_s;

// The card tables differ in how they begin: Card follows the table above it, FirstCard opens a
// page, FirstShownCard opens one and sets its number.
const QString kCardTable = u"Card"_s;
const QString kFirstCardTable = u"FirstCard"_s;
const QString kFirstShownCardTable = u"FirstShownCard"_s;  // numbered as the set's page
const QString kKeyTable = u"Key"_s;
const QString kCardColumn = u"CardColumn"_s;
const QString kStripColumn = u"StripColumn"_s;
const QString kKeyColumn = u"KeyColumn"_s;
const QString kHeaderRow = u"HeaderRow"_s;
const QString kEquationRow = u"EquationRow"_s;
const QString kKeyRow = u"KeyRow"_s;
const QString kKeyCell = u"KeyCell"_s;
// A key page begins with its title paragraph, so the page break and the page number sit in these
// two paragraph styles and not in a table style.
const QString kFirstKeyTitle = u"FirstKeyTitle"_s;
const QString kNextKeyTitle = u"NextKeyTitle"_s;
const QString kEnd = u"End"_s;

// A card's cells by the row's place in the card and the column: the frame
// runs round the card, the divider between the card and its strip.
enum class Edge { Top, Middle, Bottom };
enum class Column { Card, Strip };

// Joins column and edge into a style name: Strip and Middle give "StripMiddle". The array is
// indexed by the enum's value, so its order must follow that of Edge. Styles and cells both take
// their names from here and so cannot drift apart.
QString CellStyle(Edge edge, Column column) {
    static const QString kEdges[] = {u"Top"_s, u"Middle"_s, u"Bottom"_s};
    return (column == Column::Card ? u"Card"_s : u"Strip"_s) + kEdges[static_cast<int>(edge)];
}

// Leaves the style element open: the caller may still add attributes to it, but only before the
// first child, and has to end it.
void WriteStyleStart(QXmlStreamWriter& xml, const QString& name, const QString& family) {
    xml.writeStartElement(kStyle, u"style"_s);
    xml.writeAttribute(kStyle, u"name"_s, name);
    xml.writeAttribute(kStyle, u"family"_s, family);
}

// masterPage: the page a table starts, when it starts one; pageNumber: the
// number that page takes, when not the next.
void WriteTableStyle(QXmlStreamWriter& xml, const QString& name, double width, const QString& align,
                     const QString& masterPage = {}, int pageNumber = 0) {
    WriteStyleStart(xml, name, u"table"_s);
    // Belongs to the style element itself, so it has to come before the properties element is
    // started; after that the writer would put it on the child.
    if (!masterPage.isEmpty()) xml.writeAttribute(kStyle, u"master-page-name"_s, masterPage);
    xml.writeEmptyElement(kStyle, u"table-properties"_s);
    xml.writeAttribute(kStyle, u"width"_s, Mm(width));
    xml.writeAttribute(kTable, u"align"_s, align);
    // Still lands on table-properties, because an empty element takes attributes until something
    // else is written. With 0 it is left out and the numbering simply runs on.
    if (pageNumber > 0) xml.writeAttribute(kStyle, u"page-number"_s, QString::number(pageNumber));
    xml.writeEndElement();
}

// Serves both columns and rows, as ODF names the properties element after the family: "table-row"
// gives "table-row-properties".
void WriteSizeStyle(QXmlStreamWriter& xml, const QString& name, const QString& family,
                    const QString& property, double size) {
    WriteStyleStart(xml, name, family);
    xml.writeEmptyElement(kStyle, family + u"-properties"_s);
    xml.writeAttribute(kStyle, property, Mm(size));
    xml.writeEndElement();
}

void WriteCellStyle(QXmlStreamWriter& xml, const QString& name, Edge edge, Column column) {
    WriteStyleStart(xml, name, u"table-cell"_s);
    xml.writeEmptyElement(kStyle, u"table-cell-properties"_s);
    // The header's texts sit low, next to the first equation; the other rows centre theirs.
    xml.writeAttribute(kStyle, u"vertical-align"_s, edge == Edge::Top ? u"bottom"_s : u"middle"_s);
    xml.writeAttribute(kFo, u"padding"_s, Mm(0));
    // In the order of the sides below. Neighbouring cells never both draw a shared line: the
    // divider is the card cell's right side, and the strip has no left one. So CardTop gets top,
    // left and right, StripMiddle only right, StripBottom bottom and right.
    const bool lines[] = {edge == Edge::Top, column == Column::Card, edge == Edge::Bottom, true};
    const char* sides[] = {"top", "left", "bottom", "right"};
    for (std::size_t k = 0; k < std::size(sides); ++k)
        xml.writeAttribute(kFo, u"border-"_s + QLatin1StringView(sides[k]),
                           lines[k] ? kLine : u"none"_s);
    xml.writeEndElement();
}

// The key's table only places its cards in a grid, so its cells draw no lines.
void WriteKeyCellStyle(QXmlStreamWriter& xml) {
    WriteStyleStart(xml, kKeyCell, u"table-cell"_s);
    xml.writeEmptyElement(kStyle, u"table-cell-properties"_s);
    xml.writeAttribute(kStyle, u"vertical-align"_s, u"top"_s);
    xml.writeAttribute(kFo, u"padding"_s, Mm(0));
    xml.writeAttribute(kFo, u"border"_s, u"none"_s);
    xml.writeEndElement();
}

// The first key page written takes the key's master page, whose pages count
// from the key's first page.
void WriteKeyTitleStyles(QXmlStreamWriter& xml, int firstNumber) {
    WriteStyleStart(xml, kFirstKeyTitle, u"paragraph"_s);
    xml.writeAttribute(kStyle, u"parent-style-name"_s, odt_style::kKeyTitle);
    // Naming a master page is what makes the title start a new page, so this style needs no break
    // of its own.
    xml.writeAttribute(kStyle, u"master-page-name"_s, odt_style::kKeyPages);
    xml.writeEmptyElement(kStyle, u"paragraph-properties"_s);
    xml.writeAttribute(kStyle, u"page-number"_s, QString::number(firstNumber));
    xml.writeEndElement();
    WriteStyleStart(xml, kNextKeyTitle, u"paragraph"_s);
    xml.writeAttribute(kStyle, u"parent-style-name"_s, odt_style::kKeyTitle);
    xml.writeEmptyElement(kStyle, u"paragraph-properties"_s);
    // Neither a master page nor a number here: the break alone leads to the next page, which
    // counts on from the one before.
    xml.writeAttribute(kFo, u"break-before"_s, u"page"_s);
    xml.writeEndElement();
}

// The fixed line height decides how tall the closing paragraph is: 0.5 mm from MeasuresFor, which
// fits into the 2 mm that the cards leave free at the end of a full page.
void WriteEndStyle(QXmlStreamWriter& xml, const OdtMeasures& m) {
    WriteStyleStart(xml, kEnd, u"paragraph"_s);
    xml.writeEmptyElement(kStyle, u"paragraph-properties"_s);
    xml.writeAttribute(kFo, u"line-height"_s, Mm(m.endLine));
    xml.writeEmptyElement(kStyle, u"text-properties"_s);
    xml.writeAttribute(kFo, u"font-size"_s, u"1pt"_s);
    xml.writeEndElement();
}

// The numbers the first card page and the first key page written take in
// their parts of the set, from 1; 0 for no card page.
struct FirstNumbers {
    int sheet;
    int keyPage;
};

// The paragraph styles of a textbook card: the named ones, or in large print
// automatic ones over them in the larger size.
struct TextbookStyles {
    QString cardHeader = odt_style::kCardHeader;
    QString stripHeader = odt_style::kStripHeader;
    QString stripAnswer = odt_style::kStripAnswer;
    QString equation = odt_style::kEquation;
};

// Puts "Large" before each named style, in the order of the struct's members. These names exist in
// the document only if WriteLargeStyles was given a size other than 0, so both must depend on the
// same fit.large.
TextbookStyles LargeStyles() {
    const QString large = u"Large"_s;
    using namespace odt_style;
    return {large + kCardHeader, large + kStripHeader, large + kStripAnswer, large + kEquation};
}

// The large print's styles, each over the named style of its name, the size
// in points; none for 0.
void WriteLargeStyles(QXmlStreamWriter& xml, int points) {
    if (points == 0) return;
    const TextbookStyles named;
    const TextbookStyles large = LargeStyles();
    const std::pair<QString, QString> styles[] = {{large.cardHeader, named.cardHeader},
                                                  {large.stripHeader, named.stripHeader},
                                                  {large.stripAnswer, named.stripAnswer},
                                                  {large.equation, named.equation}};
    for (const auto& [name, parent] : styles) {
        WriteStyleStart(xml, name, u"paragraph"_s);
        // Only the size is set below; the rest of the look is inherited from the named style, so a
        // change there reaches the large print too.
        xml.writeAttribute(kStyle, u"parent-style-name"_s, parent);
        xml.writeEmptyElement(kStyle, u"text-properties"_s);
        xml.writeAttribute(kFo, u"font-size"_s, u"%1pt"_s.arg(points));
        xml.writeEndElement();
    }
}

// Writes every style the body may refer to, before the body exists. Some may stay unused, such as
// the key's styles in a document without key pages.
void WriteAutomaticStyles(QXmlStreamWriter& xml, const OdtMeasures& m, FirstNumbers first,
                          int largePoints) {
    xml.writeStartElement(kOffice, u"automatic-styles"_s);
    WriteTableStyle(xml, kFirstCardTable, m.bodyWidth, u"margins"_s, odt_style::kCardPages);
    // Needed only when the first card page is not the set's first: 1 is the number it gets anyway,
    // and 0 means that no card page is written. OdtContent picks this style under the matching
    // condition, a first sheet index above 0.
    if (first.sheet > 1)
        WriteTableStyle(xml, kFirstShownCardTable, m.bodyWidth, u"margins"_s, odt_style::kCardPages,
                        first.sheet);
    WriteTableStyle(xml, kCardTable, m.bodyWidth, u"margins"_s);
    // As wide as its columns together and set to the left, since the key's grid need not fill the
    // body as a card does.
    WriteTableStyle(xml, kKeyTable, m.key.columns * m.keyColumn, u"left"_s);
    const QString column = u"table-column"_s;
    WriteSizeStyle(xml, kCardColumn, column, u"column-width"_s, m.cardColumn);
    WriteSizeStyle(xml, kStripColumn, column, u"column-width"_s, m.answerColumn);
    WriteSizeStyle(xml, kKeyColumn, column, u"column-width"_s, m.keyColumn);
    const QString row = u"table-row"_s;
    // A minimum and not a fixed height, so a row grows when its text needs more room instead of
    // cutting it off.
    WriteSizeStyle(xml, kHeaderRow, row, u"min-row-height"_s, m.headerRow);
    WriteSizeStyle(xml, kEquationRow, row, u"min-row-height"_s, m.equationRow);
    WriteSizeStyle(xml, kKeyRow, row, u"min-row-height"_s, m.keyRow);
    // Three edges by two columns: the six styles that CellStyle can name.
    for (const Edge edge : {Edge::Top, Edge::Middle, Edge::Bottom})
        for (const Column side : {Column::Card, Column::Strip})
            WriteCellStyle(xml, CellStyle(edge, side), edge, side);
    WriteKeyCellStyle(xml);
    WriteKeyTitleStyles(xml, first.keyPage);
    WriteEndStyle(xml, m);
    WriteLargeStyles(xml, largePoints);
    xml.writeEndElement();
}

// An empty text still gives a paragraph in its style, which the blank answer cells rely on.
void WriteParagraph(QXmlStreamWriter& xml, const QString& style, const QString& text) {
    xml.writeStartElement(kText, u"p"_s);
    xml.writeAttribute(kText, u"style-name"_s, style);
    WriteText(xml, text);
    xml.writeEndElement();
}

// "-4 x", the square, "-4 x + 3 = 0": the exponent a superscript of its own
// style, so that the equation reads and edits as one line of text; a tab
// takes the tail to where the sheet prints it.
void WriteEquation(QXmlStreamWriter& xml, const RowRecord& row) {
    xml.writeStartElement(kText, u"p"_s);
    xml.writeAttribute(kText, u"style-name"_s, odt_style::kEquation);
    WriteText(xml, row.lead);
    // The span holds just the exponent and is ended before the tab, so the tail returns to the
    // paragraph's own style.
    xml.writeStartElement(kText, u"span"_s);
    xml.writeAttribute(kText, u"style-name"_s, odt_style::kSquare);
    xml.writeCharacters(u"2"_s);
    xml.writeEndElement();
    xml.writeEmptyElement(kText, u"tab"_s);
    WriteText(xml, row.tail);
    xml.writeEndElement();
}

void StartTable(QXmlStreamWriter& xml, const QString& name, const QString& style) {
    xml.writeStartElement(kTable, u"table"_s);
    xml.writeAttribute(kTable, u"name"_s, name);
    xml.writeAttribute(kTable, u"style-name"_s, style);
}

// The name is taken in the table namespace. The element stays open, so more attributes, such as a
// column span or a repeat count, can follow the call.
void StartStyled(QXmlStreamWriter& xml, const QString& name, const QString& style) {
    xml.writeStartElement(kTable, name);
    xml.writeAttribute(kTable, u"style-name"_s, style);
}

// The element is an index into SheetLayout and is not checked here; it must come from the layout's
// own slots.
QString LayoutText(int element, Language language) {
    return PageText(language, "Card", SheetLayout()[static_cast<std::size_t>(element)].text);
}

// The first card of a sheet starts its page (in the table style given); the
// frame's bottom is the next card's top, drawn once, but for the last card on
// the page.
void WriteCard(QXmlStreamWriter& xml, const CardRecord& card, const CardSlot& slot,
               const QString& table, bool last, bool answers, bool nameLine, Language language) {
    const QString number = QString::number(card.number);
    // Used twice: as the name of the table and as the text of its first cell.
    const QString header = LayoutText(slot.header, language) + u' ' + number;
    StartTable(xml, header, table);
    // ODF wants the columns declared before the rows; the order gives the card the first column
    // and the strip the second.
    for (const QString& column : {kCardColumn, kStripColumn}) {
        StartStyled(xml, u"table-column"_s, column);
        xml.writeEndElement();
    }
    StartStyled(xml, u"table-row"_s, kHeaderRow);
    StartStyled(xml, u"table-cell"_s, CellStyle(Edge::Top, Column::Card));
    WriteParagraph(xml, odt_style::kCardHeader, header);
    xml.writeEndElement();
    StartStyled(xml, u"table-cell"_s, CellStyle(Edge::Top, Column::Strip));
    WriteParagraph(xml, odt_style::kStripHeader,
                   LayoutText(slot.answerHeader, language) + u' ' + number);
    // The name line goes into the strip's header cell, as further paragraphs under the strip's
    // header, so it adds no row.
    if (nameLine)
        for (const QString& text : NameLineTexts(language))
            WriteParagraph(xml, odt_style::kStripAnswer, text);
    xml.writeEndElement();
    xml.writeEndElement();
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        // Only the last row of the page's last card draws the bottom line. With five rows that is
        // r = 4 and last set; the fifth row of an earlier card stays Middle, as the next card's
        // top line closes it.
        const Edge edge = last && r + 1 == card.rows.size() ? Edge::Bottom : Edge::Middle;
        StartStyled(xml, u"table-row"_s, kEquationRow);
        StartStyled(xml, u"table-cell"_s, CellStyle(edge, Column::Card));
        WriteEquation(xml, card.rows[r]);
        xml.writeEndElement();
        StartStyled(xml, u"table-cell"_s, CellStyle(edge, Column::Strip));
        // Without answers beside the equations the cell keeps an empty paragraph in the answer
        // style, ready to be written in.
        WriteParagraph(xml, odt_style::kStripAnswer, answers ? card.rows[r].answer : QString());
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A card in the textbook look, its texts those of the printed page: the
// title and the task over the equations; the date and the variant, and the
// name line, over the answers, as the classic card's strip holds them; each
// row's number, a tab, its equation.
// A task across the card: its number, a tab, its sentence whole (the reader
// breaks its lines), and under it its answer, or the lines to write it on,
// after a tab.
void WriteTask(QXmlStreamWriter& xml, const TextbookCard& card, std::size_t r,
               const TextbookStyles& styles) {
    // The caller has just opened the cell, and this attribute must be the first thing written
    // after it. The cell is ended here too, not by the caller. The card's continued and answers
    // lists are read at r as well, so they must be as long as its equations.
    xml.writeAttribute(kTable, u"number-columns-spanned"_s, u"2"_s);
    QString sentence = card.equations[r].text;
    // The printed page has cut the sentence into lines; they are joined again with one space each,
    // so "a b" and "c" become "a b c".
    for (const PlacedText& line : card.continued[r]) sentence += u' ' + line.text;
    for (const QString& text : {sentence, card.answers[r].text}) {
        xml.writeStartElement(kText, u"p"_s);
        xml.writeAttribute(kText, u"style-name"_s, styles.equation);
        if (text == sentence) WriteText(xml, card.numbers[r].text);
        xml.writeEmptyElement(kText, u"tab"_s);
        WriteText(xml, text);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void WriteTextbookCard(QXmlStreamWriter& xml, const TextbookCard& card, const QString& table,
                       bool last, const OdtTextbookFit& fit, bool tasks) {
    // Has to follow the same flag by which OdtContent hands a size to WriteLargeStyles, or the
    // paragraphs would name styles that were not written.
    const TextbookStyles styles = fit.large ? LargeStyles() : TextbookStyles{};
    StartTable(xml, card.variant.text, table);
    for (const QString& column : {kCardColumn, kStripColumn}) {
        StartStyled(xml, u"table-column"_s, column);
        xml.writeEndElement();
    }
    StartStyled(xml, u"table-row"_s, kHeaderRow);
    StartStyled(xml, u"table-cell"_s, CellStyle(Edge::Top, Column::Card));
    // The title comes from the fit and not from the card; when it is empty no paragraph is
    // written, and the task moves up.
    if (!fit.title.isEmpty()) WriteParagraph(xml, styles.cardHeader, fit.title);
    WriteParagraph(xml, styles.cardHeader, card.task.text);
    xml.writeEndElement();
    StartStyled(xml, u"table-cell"_s, CellStyle(Edge::Top, Column::Strip));
    // Put together by hand, since a tab is an element in ODF and WriteParagraph takes only text.
    // Without a date the tab goes too, and the variant starts the line.
    xml.writeStartElement(kText, u"p"_s);
    xml.writeAttribute(kText, u"style-name"_s, styles.stripHeader);
    if (!card.date.text.isEmpty()) {
        WriteText(xml, card.date.text);
        xml.writeEmptyElement(kText, u"tab"_s);
    }
    WriteText(xml, card.variant.text);
    xml.writeEndElement();
    // Both texts share a paragraph only if the fit allows it and there are exactly two; otherwise
    // each gets its own, and an empty name line adds nothing.
    if (fit.nameLineOnOneLine && card.nameLine.size() == 2)
        WriteParagraph(xml, styles.stripAnswer,
                       card.nameLine[0].text + kOdtNameLineGap + card.nameLine[1].text);
    else
        for (const PlacedText& text : card.nameLine)
            WriteParagraph(xml, styles.stripAnswer, text.text);
    xml.writeEndElement();
    xml.writeEndElement();
    for (std::size_t r = 0; r < card.equations.size(); ++r) {
        const Edge edge = last && r + 1 == card.equations.size() ? Edge::Bottom : Edge::Middle;
        StartStyled(xml, u"table-row"_s, kEquationRow);
        StartStyled(xml, u"table-cell"_s, CellStyle(edge, Column::Card));
        // A task's cell spans both columns. It takes the card column's style, whose left and right
        // lines then frame the whole row.
        if (tasks) {
            WriteTask(xml, card, r, styles);
            // Stands for the strip's cell under the span, so that the row still counts two cells
            // for its two columns; then the row is ended.
            xml.writeEmptyElement(kTable, u"covered-table-cell"_s);
            xml.writeEndElement();
            continue;
        }
        xml.writeStartElement(kText, u"p"_s);
        xml.writeAttribute(kText, u"style-name"_s, styles.equation);
        WriteText(xml, card.numbers[r].text);
        xml.writeEmptyElement(kText, u"tab"_s);
        WriteText(xml, card.equations[r].text);
        xml.writeEndElement();
        xml.writeEndElement();
        StartStyled(xml, u"table-cell"_s, CellStyle(edge, Column::Strip));
        // The text is written as the page gives it: unlike WriteCard, there is no flag here that
        // blanks the answers.
        WriteParagraph(xml, styles.stripAnswer, card.answers[r].text);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// An answer key page as printed: the title, then its cards in a table of
// the printed key's columns, down the first column, then the next.
void WriteAnswerPage(QXmlStreamWriter& xml, const KeyPage& page, const OdtMeasures& m, bool first) {
    WriteParagraph(xml, first ? kFirstKeyTitle : kNextKeyTitle, page.title.text);
    StartTable(xml, page.title.text, kKeyTable);
    StartStyled(xml, u"table-column"_s, kKeyColumn);
    // One column element stands for all the columns, as they are equally wide.
    xml.writeAttribute(kTable, u"number-columns-repeated"_s, QString::number(m.key.columns));
    xml.writeEndElement();
    const std::size_t rows = static_cast<std::size_t>(m.key.rows);
    // With fewer cards than rows, only as many rows as there are cards are written, so no row is
    // wholly empty.
    for (std::size_t r = 0; r < std::min(page.cards.size(), rows); ++r) {
        StartStyled(xml, u"table-row"_s, kKeyRow);
        for (std::size_t c = 0; c < static_cast<std::size_t>(m.key.columns); ++c) {
            StartStyled(xml, u"table-cell"_s, kKeyCell);
            // The table is written by rows while the cards run down the columns. With 4 rows, 3
            // columns and 6 cards, row 0 takes cards 0 and 4, and place 8 is past the end: that
            // cell is written empty to keep the grid. A page must hold at most rows times columns
            // cards, as later ones have no place.
            if (const std::size_t place = c * rows + r; place < page.cards.size()) {
                const KeyCard& card = page.cards[place];
                WriteParagraph(xml, odt_style::kKeyHeader, card.header.text);
                for (const KeyLine& line : card.lines)
                    WriteParagraph(xml, odt_style::kKeyAnswer, line.placed.text);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A page of worked solutions as printed: the title, then each card's header,
// its equations and their steps, each in its own style.
void WriteSolutionPage(QXmlStreamWriter& xml, const KeyPage& page, bool first) {
    // Solutions flow as plain paragraphs without a table; only the title's style starts the page.
    WriteParagraph(xml, first ? kFirstKeyTitle : kNextKeyTitle, page.title.text);
    for (const KeyCard& card : page.cards) {
        WriteParagraph(xml, odt_style::kKeyHeader, card.header.text);
        for (const KeyLine& line : card.lines)
            WriteParagraph(xml,
                           line.role == KeyLineRole::Step ? odt_style::kSolutionStep
                                                          : odt_style::kSolutionEquation,
                           line.placed.text);
    }
}

}  // namespace

QByteArray OdtContent(const ClassSet& set, const OdtMeasures& measures,
                      const std::vector<KeyPage>& keys, PageSpan pages) {
    const int sheets = static_cast<int>(set.sheets.size());
    const int keyPages = static_cast<int>(keys.size());
    const int firstSheet = std::max(0, pages.first);
    // The span counts the sheets first and the key pages after them. With 5 sheets, a span from
    // page 6 starts at key page 1, counted from 0; one from page 2 gives -3, raised to 0.
    const int firstKeyPage = std::max(0, pages.first - sheets);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartDocument(xml, u"document-content"_s);
    const bool textbook = set.style.look == CardLook::Textbook;
    const OdtTextbookFit fit = textbook ? FitTextbook(set, measures) : OdtTextbookFit{};
    // The numbers count from 1. With 5 sheets, a span from page 2 gives sheet 3 and key page 1;
    // one from page 6 gives sheet 0, for none, and key page 2.
    WriteAutomaticStyles(xml, measures,
                         {firstSheet < sheets ? firstSheet + 1 : 0, firstKeyPage + 1},
                         fit.large ? fit.points : 0);
    xml.writeStartElement(kOffice, u"body"_s);
    xml.writeStartElement(kOffice, u"text"_s);
    const bool answers = set.answers == AnswerPlacement::Beside;
    const auto& cardSlots = CardSlots();
    // Ends at the first sheet the span does not hold, so the sheets written are one unbroken run.
    for (int s = firstSheet; s < sheets && pages.Holds(s); ++s) {
        // A document that starts past the set's first page numbers it as the set does.
        const QString& first = s == firstSheet && s > 0 ? kFirstShownCardTable : kFirstCardTable;
        const SheetRecord& sheet = set.sheets[static_cast<std::size_t>(s)];
        if (textbook) {
            // Lays out the whole page as it is printed, in page pixels; only its texts are used,
            // as the places come from the styles.
            const TextbookPage page = TextbookPageOf(set, sheet, measures.pagePixels);
            for (std::size_t k = 0; k < page.cards.size(); ++k)
                WriteTextbookCard(xml, page.cards[k], k == 0 ? first : kCardTable,
                                  k + 1 == page.cards.size(), fit, HasTasks(set.kind, set.mix));
            continue;
        }
        // Card k goes with slot k, so a sheet must hold at least as many cards as there are slots.
        for (std::size_t k = 0; k < cardSlots.size(); ++k)
            WriteCard(xml, set.sheets[static_cast<std::size_t>(s)].cards[k], cardSlots[k],
                      k == 0 ? first : kCardTable, k + 1 == cardSlots.size(), answers,
                      set.NameLineShown(), set.language);
    }
    // A key page's place in the span is offset by all the set's sheets, not by those written: with
    // 5 sheets, key page 0 is page 5.
    for (int page = firstKeyPage; page < keyPages && pages.Holds(sheets + page); ++page) {
        const KeyPage& key = keys[static_cast<std::size_t>(page)];
        // The first page written, not the key's first, takes the title style with the master page
        // and the number.
        if (set.answers == AnswerPlacement::Solutions)
            WriteSolutionPage(xml, key, page == firstKeyPage);
        else
            WriteAnswerPage(xml, key, measures, page == firstKeyPage);
    }
    // Written after the last page whatever it holds, so that the text does not end with a table
    // and the reader adds no taller line of its own, which could spill onto a blank page.
    xml.writeEmptyElement(kText, u"p"_s);
    xml.writeAttribute(kText, u"style-name"_s, kEnd);
    xml.writeEndElement();
    xml.writeEndElement();
    EndDocument(xml);
    return bytes;
}
