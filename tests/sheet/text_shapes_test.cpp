#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

#include "common/ranges.h"
#include "sheet/class_set.h"
#include "sheet/key_page.h"
#include "sheet/name_line.h"
#include "sheet/text_shapes.h"

using namespace Qt::StringLiterals;

namespace {

// The sheet's font, and the smaller one of a set's mark.
std::vector<QFont> Fonts() {
    QFont mark = SheetFont();
    mark.setPixelSize(11);
    return {SheetFont(), mark};
}

// Texts at their edges: none, spaces at either end, scripts side by side.
const QString kEdges[] = {u""_s,
                          u" "_s,
                          u"x  "_s,
                          u"  + 2 x = 0"_s,
                          u"D = -16;       корней нет"_s,
                          u"x² = −c/a = −(−9)/4 = 9/4"_s,
                          u"Фамилия, имя ____________________"_s,
                          u"лист 1 из 100 "_s};

// Every text the pages of some sets hold: the cards' labels, the keys of
// answers and of worked solutions, the name line; thousands, most of them
// different, from the widest ranges.
std::vector<QString> PageTexts() {
    std::set<QString> texts(std::begin(kEdges), std::end(kEdges));
    for (const EquationKind kind :
         {EquationKind::All, EquationKind::Incomplete, EquationKind::EvenB, EquationKind::Roots}) {
        const ClassSet set = *MakeClassSet(
            {WidestRanges(), 25, {.kind = kind, .answers = AnswerPlacement::Solutions}}, ",");
        for (const SheetRecord& sheet : set.sheets)
            for (const CardRecord& card : sheet.cards) {
                texts.insert(QString::number(card.number));
                for (const RowRecord& row : card.rows)
                    texts.insert({row.lead, row.tail, row.answer});
            }
        ClassSet separate = set;
        separate.answers = AnswerPlacement::Separate;
        for (const ClassSet* keyed : {&set, static_cast<const ClassSet*>(&separate)})
            for (const KeyPage& page :
                 KeyPagesOf(*keyed, QSize(794, 1123), QFontMetrics(SheetFont())))
                for (const PlacedText& text : TextsOf(page)) texts.insert(text.text);
    }
    for (const QString& text : NameLineTexts(Language::Russian)) texts.insert(text);
    return {texts.begin(), texts.end()};
}

// A PDF without the moment it was made.
QByteArray Timeless(QByteArray pdf) {
    return QString::fromLatin1(pdf)
        .remove(QRegularExpression(u"/CreationDate \\([^)]*\\)"_s))
        .toLatin1();
}

// Texts drawn one under another on pages as the sheet's are set up, each
// from its baseline, by `draw`.
QByteArray Pdf(const std::vector<QString>& texts, const QFont& font,
               const std::function<void(QPainter&, const QPointF&, const QString&)>& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.scale(12.5, 12.5);
    painter.setFont(font);
    int y = 40;
    for (const QString& text : texts) {
        if (y > 1080) {
            writer.newPage();
            y = 40;
        }
        draw(painter, QPointF(40 + y % 7, y), text);
        y += 22;
    }
    painter.end();
    return Timeless(buffer.data());
}

}  // namespace

// The widths the pages are laid out with are QFontMetrics' to the pixel,
// also for a text drawn or measured before and for one long not asked for.
TEST(TextShapes, WidthsAreTheFontMetricsOnes) {
    const std::vector<QString> texts = PageTexts();
    ASSERT_GT(texts.size(), 5000u);
    for (const QFont& font : Fonts()) {
        const TextShapes shapes(font);
        const QFontMetrics metrics(font);
        for (int pass = 0; pass < 2; ++pass)
            for (const QString& text : texts)
                ASSERT_EQ(shapes.Width(text), metrics.horizontalAdvance(text))
                    << text.toStdString() << ", " << font.pixelSize() << " px, pass " << pass;
    }
}

// Into a PDF the texts shaped once are written exactly as QPainter::drawText
// writes them, glyph for glyph and place for place, the second time too.
TEST(TextShapes, PdfTextsAreDrawTextsBytes) {
    std::vector<QString> texts = PageTexts();
    texts.resize(600);
    texts.insert(texts.end(), texts.begin(), texts.begin() + 100);  // drawn again
    texts.insert(texts.end(), std::begin(kEdges), std::end(kEdges));
    for (const QFont& font : Fonts()) {
        SCOPED_TRACE(font.pixelSize());
        const TextShapes shapes(font);
        const QByteArray drawn =
            Pdf(texts, font, [](QPainter& painter, const QPointF& baseline, const QString& text) {
                painter.drawText(baseline, text);
            });
        const QByteArray shaped =
            Pdf(texts, font,
                [&shapes](QPainter& painter, const QPointF& baseline, const QString& text) {
                    shapes.Draw(painter, baseline, text);
                });
        EXPECT_EQ(shaped, drawn);
    }
}

// On the screen, and in the pictures of the print preview, the texts shaped
// once give drawText's pixels.
TEST(TextShapes, ImagesAndPicturesGetDrawTextsPixels) {
    std::vector<QString> texts = PageTexts();
    texts.resize(300);
    texts.insert(texts.end(), std::begin(kEdges), std::end(kEdges));
    const TextShapes shapes(SheetFont());
    // Each text on a line of its own, a little off the pixel grid as on a
    // scaled screen, into an image directly or through a picture.
    const auto paint =
        [&texts](bool picture,
                 const std::function<void(QPainter&, const QPointF&, const QString&)>& draw) {
            QImage image(800, 22 * static_cast<int>(texts.size()) + 40,
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPicture recorded;
            QPainter painter;
            if (picture)
                painter.begin(&recorded);
            else
                painter.begin(&image);
            painter.scale(1.25, 1);
            painter.setFont(SheetFont());
            for (std::size_t i = 0; i < texts.size(); ++i)
                draw(painter, QPointF(10, 30 + 22 * static_cast<int>(i)), texts[i]);
            painter.end();
            if (picture) {
                QPainter onImage(&image);
                recorded.play(&onImage);
            }
            return image;
        };
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "image");
        EXPECT_EQ(
            paint(picture, [&shapes](QPainter& painter, const QPointF& at,
                                     const QString& text) { shapes.Draw(painter, at, text); }),
            paint(picture, [](QPainter& painter, const QPointF& at, const QString& text) {
                painter.drawText(at, text);
            }));
    }
}
