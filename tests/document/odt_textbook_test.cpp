// The textbook look in the document: each card a table of the printed
// page's texts, four to a sheet.
#include <gtest/gtest.h>

#include "document/odt_cases.h"
#include "document/odt_reading.h"
#include "document/set_odt.h"
#include "sheet/textbook_page.h"

using namespace Qt::StringLiterals;

// Large print: every text of the cards in styles over the named ones, 18
// points where four cards fit a page so, less where they would not: the
// shorter landscape rows, the name line over two lines of a portrait strip.
TEST(OdtTextbook, LargePrintInStylesOfItsOwn) {
    // All four cases ask for the same Large print; points is the size the document must settle on
    // for that layout.
    const struct {
        PageOrientation orientation;
        AnswerPlacement answers;
        QString points;
    } cases[] = {
        {PageOrientation::Portrait, AnswerPlacement::Beside, u"18pt"_s},
        {PageOrientation::Portrait, AnswerPlacement::Separate, u"15pt"_s},
        {PageOrientation::Landscape, AnswerPlacement::Beside, u"16pt"_s},
        {PageOrientation::Landscape, AnswerPlacement::Separate, u"16pt"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points.toStdString());
        // The name line goes only with answers that are not beside the equations; the check of web
        // queries counts the two together as a fault.
        SetChoices choices{.answers = c.answers, .nameLine = c.answers != AnswerPlacement::Beside};
        choices.style = {CardLook::Textbook, u"Работа"_s, {}, CardFontSize::Large};
        const ClassSet set = MakeSet({"Large", 1, choices, c.orientation});
        QString error;
        const std::optional<QByteArray> odt = SetOdt(set, c.orientation, &error);
        ASSERT_TRUE(odt) << error.toStdString();
        // The entries are a temporary that dies at the end of this statement, so the bytes are
        // copied out; a kept pointer from FindEntry would dangle.
        const QByteArray content = FindEntry(*ReadZip(*odt), u"content.xml"_s)->bytes;
        const StyleTable styles = Styles(content);
        for (const QString& name :
             {u"CardHeader"_s, u"StripHeader"_s, u"StripAnswer"_s, u"Equation"_s}) {
            ASSERT_TRUE(styles.contains(u"Large"_s + name)) << name.toStdString();
            // A large style adds its prefix to the plain name and inherits from that style:
            // LargeEquation has Equation as its parent and its own font size.
            EXPECT_EQ(styles[u"Large"_s + name].value(u"style:parent-style-name"_s), name);
            EXPECT_EQ(styles[u"Large"_s + name].value(u"text-properties fo:font-size"_s), c.points);
        }
        // Checks the first card in full: one paragraph left in a plain style would print at the
        // normal size among large ones.
        const Table table = TablesOf(BodyBlocks(content))[0];
        for (const auto& row : table.rows)
            for (const Cell& cell : row)
                for (const Paragraph& paragraph : cell.paragraphs)
                    EXPECT_TRUE(paragraph.style.startsWith(u"Large"_s))
                        << paragraph.style.toStdString();
    }
}

// The expected texts come from TextbookPageOf, the layout of the printed page, and not from
// literals, so the document is held to whatever the page shows. Each orientation is tried with
// both placements of the answers, since these change the strip at the top of the card.
TEST(OdtTextbook, EachCardATableOfThePrintedTexts) {
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape})
        for (const AnswerPlacement answers : {AnswerPlacement::Beside, AnswerPlacement::Separate}) {
            SetChoices choices{.answers = answers, .nameLine = answers != AnswerPlacement::Beside};
            choices.style = {CardLook::Textbook, u"Контрольная работа"_s, QDate(2026, 12, 25),
                             CardFontSize::Normal};
            const ClassSet set = MakeSet({"Textbook", 2, choices, orientation});
            QString error;
            const std::optional<QByteArray> odt = SetOdt(set, orientation, &error);
            ASSERT_TRUE(odt) << error.toStdString();
            const std::optional<std::vector<ZipEntry>> entries = ReadZip(*odt);
            ASSERT_TRUE(entries);
            const std::vector<Table> tables =
                TablesOf(BodyBlocks(FindEntry(*entries, u"content.xml"_s)->bytes));
            // Two sheets of four cards need eight tables; more may follow them. Stopping here
            // keeps the indexing below in bounds.
            ASSERT_GE(tables.size(), 8u);
            for (std::size_t s = 0; s < set.sheets.size(); ++s) {
                const TextbookPage page =
                    TextbookPageOf(set, set.sheets[s], PagePixels(orientation));
                for (std::size_t k = 0; k < page.cards.size(); ++k) {
                    const TextbookCard& card = page.cards[k];
                    // Tables follow the sheets and, within a sheet, its cards: card 2 of sheet 1,
                    // both counted from 0, is table 6.
                    const Table& table = tables[4 * s + k];
                    EXPECT_EQ(table.name, card.variant.text);
                    // One heading row and five rows of equations, which is why equation r is found
                    // in row r + 1.
                    ASSERT_EQ(table.rows.size(), 6u);
                    // Gives one string for each paragraph, so comparing lists also catches a
                    // missing, extra or split paragraph.
                    const auto texts = [](const Cell& cell) {
                        QStringList all;
                        for (const Paragraph& paragraph : cell.paragraphs) all << paragraph.text;
                        return all;
                    };
                    // Date and variant share one paragraph with a tab between them. In landscape
                    // the two parts of the name line share another, three spaces apart; the reader
                    // collapses literal runs, so these survive only through space elements. In
                    // portrait each line is a paragraph of its own.
                    QStringList strip{card.date.text + u'\t' + card.variant.text};
                    // A landscape strip holds the name line on one line.
                    if (orientation == PageOrientation::Landscape && !card.nameLine.empty())
                        strip << card.nameLine[0].text + u"   "_s + card.nameLine[1].text;
                    else
                        for (const PlacedText& line : card.nameLine) strip << line.text;
                    // The heading's left cell holds title and task as two paragraphs, the right
                    // one the strip.
                    EXPECT_EQ(texts(table.rows[0][0]),
                              (QStringList{card.title.text, card.task.text}));
                    EXPECT_EQ(texts(table.rows[0][1]), strip);
                    for (std::size_t r = 0; r < 5; ++r) {
                        // Number and equation must be a single paragraph in the left cell, and the
                        // answer a single one in the right cell.
                        EXPECT_EQ(
                            texts(table.rows[r + 1][0]),
                            QStringList{card.numbers[r].text + u'\t' + card.equations[r].text});
                        EXPECT_EQ(texts(table.rows[r + 1][1]), QStringList{card.answers[r].text});
                    }
                }
            }
        }
}

// A task spans its card: its number, a tab and its sentence whole (the
// reader breaks its lines), then its answer or its blank after a tab, in a
// size small enough for the sentences of four cards to fit a page.
TEST(OdtTextbook, TasksSpanTheirCards) {
    // Unlike the equations above, a task has no answer cell beside it: both of its paragraphs
    // stand in one cell, which takes the width of the card.
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape})
        for (const AnswerPlacement answers : {AnswerPlacement::Beside, AnswerPlacement::Separate}) {
            SetChoices choices{.kind = EquationKind::VietaOther,
                               .answers = answers,
                               .nameLine = answers != AnswerPlacement::Beside};
            const ClassSet set = MakeSet({"Tasks", 1, choices, orientation});
            QString error;
            const std::optional<QByteArray> odt = SetOdt(set, orientation, &error);
            ASSERT_TRUE(odt) << error.toStdString();
            const QByteArray content = FindEntry(*ReadZip(*odt), u"content.xml"_s)->bytes;
            const std::vector<Table> tables = TablesOf(BodyBlocks(content));
            ASSERT_GE(tables.size(), 4u);
            const TextbookPage page = TextbookPageOf(set, set.sheets[0], PagePixels(orientation));
            for (std::size_t k = 0; k < page.cards.size(); ++k) {
                const TextbookCard& card = page.cards[k];
                ASSERT_EQ(tables[k].rows.size(), 6u);
                for (std::size_t r = 0; r < 5; ++r) {
                    // The sentence is taken from the set's own row, because the printed page
                    // breaks it into lines and the document must not.
                    const RowRecord& row = set.sheets[0].cards[k].rows[r];
                    const std::vector<Cell>& cells = tables[k].rows[r + 1];
                    // ReadTable gives no cell for a covered-table-cell, so a cell spanning both
                    // columns counts as one.
                    ASSERT_EQ(cells.size(), 1u);
                    QStringList texts;
                    for (const Paragraph& paragraph : cells[0].paragraphs) {
                        texts << paragraph.text;
                        // Tasks use the Large style although these choices set no font size.
                        EXPECT_EQ(paragraph.style, u"LargeEquation"_s);
                    }
                    // The second paragraph starts with a tab. The reader drops leading literal
                    // white space but keeps a tab element, so the tab must be written as one.
                    EXPECT_EQ(texts, (QStringList{card.numbers[r].text + u'\t' + row.task,
                                                  u'\t' + card.answers[r].text}));
                }
            }
            const QString size =
                Styles(content)[u"LargeEquation"_s].value(u"text-properties fo:font-size"_s);
            // Drops the unit before comparing: "13pt" becomes 13 and passes, "14pt" does not.
            EXPECT_LT(size.chopped(2).toInt(), 14) << size.toStdString();
        }
}
