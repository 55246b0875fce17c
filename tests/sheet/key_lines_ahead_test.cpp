#include <QBuffer>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <set>

#include "common/ranges.h"
#include "sheet/class_set.h"
#include "sheet/key_lines_ahead.h"
#include "sheet/key_page.h"
#include "sheet/page_painter.h"
#include "sheet/pdf_export.h"

using namespace Qt::StringLiterals;

namespace {

ClassSet Solutions(int sheets, SetChoices choices, Language language = Language::Russian,
                   GeneratorSettings ranges = WidestRanges()) {
    choices.answers = AnswerPlacement::Solutions;
    return *MakeClassSet({ranges, sheets, choices, language}, ",");
}

QByteArray Timeless(const QByteArray& pdf) {
    return QString::fromLatin1(pdf)
        .remove(QRegularExpression(u"/CreationDate \\([^)]*\\)"_s))
        .toLatin1();
}

// The span of the set as one PDF: drawn as the preview and the printer draw
// it, or in order with the key's lines shaped ahead.
QByteArray Pdf(const ClassSet& set, PageSpan span, bool ahead) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (ahead) {
        PagePainter pages(set, PageOrientation::Portrait, span);
        SheetPdfWriter writer(buffer, set.language);
        AddPages(writer, pages, span);
        writer.Finish();
    } else {
        PagePainter pages(set, PageOrientation::Portrait);
        SheetPdfWriter writer(buffer, set.language);
        AddPages(writer, pages, span);
    }
    return Timeless(buffer.data());
}

}  // namespace

// The key's lines shaped on another thread are written into the PDF exactly
// as those shaped where they are drawn: every page of a span, whichever
// page it starts and ends at; also where a key page is the document's first,
// so that its font is the one the other thread shaped with.
TEST(KeyLinesAhead, PdfIsTheOneDrawnInPlace) {
    const struct {
        const char* name;
        ClassSet set;
        PageSpan span;
    } cases[] = {
        {"whole", Solutions(12, {}), {}},
        {"key only", Solutions(12, {}), {12, 1000}},
        {"from the key's middle", Solutions(12, {.kind = EquationKind::EvenB}), {14, 1000}},
        {"cards and a part of the key", Solutions(12, {.kind = EquationKind::Roots}), {10, 13}},
        {"one key page", Solutions(12, {.kind = EquationKind::Incomplete}), {13, 13}},
        {"textbook, English, exam",
         Solutions(12,
                   {.style = CardStyle{CardLook::Textbook, {}, {}, CardFontSize::Normal},
                    .exam = ExamAnswer::Product},
                   Language::English),
         {}},
        {"tasks", Solutions(9, {.kind = EquationKind::VietaOther}), {9, 1000}},
        // Lines that come again and again, more than are kept shaped at once.
        {"default ranges", Solutions(150, {}, Language::Russian, {}), {140, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int pages = PagePainter(c.set, PageOrientation::Portrait).Count();
        ASSERT_GT(pages, c.set.sheets.size() + 2) << "a key of several pages";
        const QByteArray inPlace = Pdf(c.set, c.span, false);
        EXPECT_GT(inPlace.size(), 10000);
        EXPECT_EQ(Pdf(c.set, c.span, true), inPlace);
    }
}

// The pages are handed out in their order alone, each once, each with the
// shape of every text, kept or made anew; pages left untaken go with the
// object.
TEST(KeyLinesAhead, GivesThePagesOfItsRunInOrder) {
    const ClassSet set = Solutions(20, {});
    const std::vector<KeyPage> pages = KeyPagesOf(set, QSize(794, 1123), QFontMetrics(SheetFont()));
    ASSERT_GE(pages.size(), 8u);
    KeyLinesAhead ahead(pages, 2, 5);
    EXPECT_FALSE(ahead.Take(1));
    EXPECT_FALSE(ahead.Take(3));
    for (int index = 2; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const std::optional<KeyLinesAhead::Page> page = ahead.Take(index);
        ASSERT_TRUE(page);
        const std::vector<PlacedText> texts = TextsOf(pages[static_cast<std::size_t>(index)]);
        ASSERT_EQ(page->size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            ASSERT_TRUE((*page)[k]);
            EXPECT_EQ((*page)[k]->text(), texts[k].text);
        }
        EXPECT_FALSE(ahead.Take(index));
    }
    EXPECT_FALSE(ahead.Take(6));
    // Of a key whose lines come again and again, more than are kept at once.
    const ClassSet repeating = Solutions(300, {}, Language::Russian, {});
    const std::vector<KeyPage> again =
        KeyPagesOf(repeating, QSize(794, 1123), QFontMetrics(SheetFont()));
    KeyLinesAhead whole(again, 0, static_cast<int>(again.size()) - 1);
    std::set<QString> seen;
    std::size_t repeated = 0;
    for (std::size_t index = 0; index < again.size(); ++index) {
        const std::optional<KeyLinesAhead::Page> page = whole.Take(static_cast<int>(index));
        ASSERT_TRUE(page) << index;
        const std::vector<PlacedText> texts = TextsOf(again[index]);
        ASSERT_EQ(page->size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            ASSERT_EQ((*page)[k]->text(), texts[k].text) << index << ", " << k;
            if (!seen.insert(texts[k].text).second) ++repeated;
        }
    }
    EXPECT_GT(repeated, 5000u);
    // Ends with its pages ahead not taken, and with its run past the key.
    const KeyLinesAhead untaken(pages, 0, 1000);
}
