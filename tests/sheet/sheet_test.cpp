#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

#include "common/fill_shown.h"
#include "common/first_sheet.h"
#include "common/page_languages.h"
#include "generator/pool.h"
#include "generator/texts.h"
#include "sheet/answer_text.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/layout.h"
#include "sheet/renderer.h"
#include "sheet/sheet_font_check.h"

namespace {

int At(const char* name) {
    const int index = ElementIndex(name);
    EXPECT_GE(index, 0) << name;
    return index;
}

const LayoutEntry& EntryOf(const char* name) {
    return SheetLayout()[static_cast<std::size_t>(At(name))];
}

QImage Render(const CardSheet& sheet, PageAids aids) {
    QImage image(sheet.PageSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintSheet(painter, sheet, aids);
    return image;
}

bool IsBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

}  // namespace

TEST(SheetLayout, ElementsStandWhereTheyBelong) {
    const struct {
        const char* name;
        int x, y, width, height;
        const char* text;
    } cases[] = {
        {"QRLabel1", 136, 80, 77, 25, "Карточка"},
        {"QRLabel89", 232, 80, 6, 22, " "},
        {"QRLabel85", 400, 80, 152, 22, "Ответы к карточке"},
        {"QRLabel96", 576, 824, 6, 33, " "},
        {"QRLabel2", 122, 112, 6, 25, " "},  // card 1 row 1 starts further right
        {"QRLabel3", 152, 96, 10, 22, "2"},  // its exponent
        {"QRLabel5", 408, 112, 6, 41, " "},  // its answer
        {"QRLabel44", 120, 613, 6, 33, " "},
        {"QRLabel45", 152, 600, 10, 25, "2"},
        {"QRLabel50", 176, 648, 11, 33, "  "},  // the one tail with two blanks
        {"QRLabel51", 408, 656, 6, 25, " "},
        {"QRLabel84", 408, 1024, 6, 25, " "},
        {"QRShape8", 38, 38, 713, 1, ""},
        {"QRShape7", 40, 40, 1, 1049, ""},
        {"QRShape1", 360, 40, 1, 1049, ""},
        {"QRShape6", 752, 40, 1, 1049, ""},
        {"QRShape2", 40, 320, 713, 1, ""},
        {"QRShape3", 40, 563, 713, 1, ""},
        {"QRShape4", 40, 808, 713, 1, ""},
        {"QRShape5", 40, 1088, 713, 1, ""},
        {"QRBand1", 38, 38, 718, 40, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutEntry& entry = EntryOf(c.name);
        EXPECT_EQ(entry.x, c.x);
        EXPECT_EQ(entry.y, c.y);
        EXPECT_EQ(entry.width, c.width);
        EXPECT_EQ(entry.height, c.height);
        EXPECT_STREQ(entry.text, c.text);
    }
    EXPECT_EQ(SheetLayout().size(), 96u + 8u + 1u);
}

TEST(SheetLayout, PaintedInTheOrderOfCreation) {
    const char* order[] = {"QRBand1",   "QRShape8",  "QRLabel1",  "QRLabel22", "QRShape1",
                           "QRShape2",  "QRLabel23", "QRLabel42", "QRShape3",  "QRLabel43",
                           "QRLabel63", "QRShape4",  "QRLabel64", "QRLabel84", "QRShape5",
                           "QRShape6",  "QRShape7",  "QRLabel85", "QRLabel96"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(At(order[i - 1]), At(order[i])) << order[i - 1] << " before " << order[i];
    EXPECT_EQ(At("QRLabel96"), static_cast<int>(SheetLayout().size()) - 1);
}

TEST(SheetLayout, SlotsNameTheirLabels) {
    const auto& cards = CardSlots();
    EXPECT_EQ(cards[0].number, At("QRLabel89"));
    EXPECT_EQ(cards[0].answerNumber, At("QRLabel90"));
    EXPECT_EQ(cards[3].number, At("QRLabel95"));
    EXPECT_EQ(cards[3].answerNumber, At("QRLabel96"));
    EXPECT_EQ(cards[1].header, At("QRLabel22"));
    EXPECT_EQ(cards[2].answerHeader, At("QRLabel87"));
    const RowSlot& row12 = cards[2].rows[1];
    EXPECT_EQ(row12.lead, At("QRLabel48"));
    EXPECT_EQ(row12.exponent, At("QRLabel49"));
    EXPECT_EQ(row12.tail, At("QRLabel50"));
    EXPECT_EQ(row12.answer, At("QRLabel51"));
    EXPECT_EQ(cards[3].rows[4].answer, At("QRLabel84"));
}

TEST(CardSheet, WidthFollowsTheTextHeightNeverShrinks) {
    CardSheet sheet;
    // The widths of the screen the page was laid out on: 76 + 1 and 151 + 1.
    sheet.SetText(At("QRLabel1"), QStringLiteral("Карточка"));
    sheet.SetText(At("QRLabel85"), QStringLiteral("Ответы к карточке"));
    EXPECT_EQ(sheet.Box(At("QRLabel1")), QRect(136, 80, 77, 25));
    EXPECT_EQ(sheet.Box(At("QRLabel85")), QRect(400, 80, 152, 22));

    const int answer = At("QRLabel5");  // stored height 41
    sheet.SetText(answer, QStringLiteral("D = 10561;       x1 = -29,5;        x2 = 59"));
    const int wide = sheet.Box(answer).width();
    sheet.SetText(answer, QStringLiteral("D = 1;       x1 = 3;        x2 = 2"));
    const QRect narrow = sheet.Box(answer);
    EXPECT_LT(narrow.width(), wide);
    EXPECT_EQ(narrow.topLeft(), QPoint(408, 112));  // the left edge stays
    EXPECT_EQ(narrow.height(), 41);

    const int number = At("QRLabel89");  // stored height 22 = text height + 1
    sheet.SetText(number, QString());
    EXPECT_EQ(sheet.Box(number).width(), 1);
    EXPECT_EQ(sheet.Box(number).height(), 22);
}

class Filling : public testing::Test {
  protected:
    QString LabelText(const char* name) const { return sheet.Text(At(name)); }
    std::array<QString, 4> Numbers() const {
        return {LabelText("QRLabel89"), LabelText("QRLabel91"), LabelText("QRLabel93"),
                LabelText("QRLabel95")};
    }

    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
};

TEST_F(Filling, FirstSheetAfterAFreshStart) {
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    const auto& cards = CardSlots();
    const SheetRecord record = sheet.Record();
    for (std::size_t k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        EXPECT_EQ(sheet.Text(cards[k].number), number);
        EXPECT_EQ(sheet.Text(cards[k].answerNumber), number);
        for (std::size_t r = 0; r < 5; ++r) {
            const ExpectedRow& expected = kFirstSheet[5 * k + r];
            const RowSlot& slot = cards[k].rows[r];
            SCOPED_TRACE(5 * k + r + 1);
            EXPECT_EQ(sheet.Text(slot.lead).toStdString(), expected.lead);
            EXPECT_EQ(sheet.Text(slot.exponent), QStringLiteral("2"));
            EXPECT_EQ(sheet.Text(slot.tail).toStdString(), expected.tail);
            EXPECT_EQ(sheet.Text(slot.answer).toStdString(), expected.answer);
            const RowRecord& row = record.cards[k].rows[r];
            EXPECT_EQ(row.a, expected.a);
            EXPECT_EQ(row.b, expected.b);
            EXPECT_EQ(row.c, expected.c);
        }
    }
    EXPECT_EQ(settings.CardCounter, 4);
}

TEST_F(Filling, CardsAreNumberedOnFromTheCounter) {
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    EXPECT_EQ(Numbers(), (std::array<QString, 4>{"5", "6", "7", "8"}));
    EXPECT_EQ(LabelText("QRLabel96"), "8");

    settings.CardCounter = 9;
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    EXPECT_EQ(Numbers(), (std::array<QString, 4>{"10", "11", "12", "13"}));
    EXPECT_EQ(settings.CardCounter, 13);
}

TEST_F(Filling, EveryRowOnASheetIsAcceptedAndItsAnswerMatches) {
    settings.AMin = -30;
    settings.AMax = 30;
    settings.CMin = 0;
    settings.CMax = 30;
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(FillShown(sheet, settings, draw, "."));
        for (const CardRecord& card : sheet.Record().cards)
            for (const RowRecord& row : card.rows) {
                ASSERT_TRUE(TripleAcceptable(row.a, row.b, row.c));
                ASSERT_TRUE(row.answer.startsWith(
                    QStringLiteral("D = %1;").arg(row.b * row.b - 4 * row.a * row.c)));
            }
    }
}

TEST_F(Filling, AnEmptyPoolChangesNothing) {
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    const SheetRecord before = sheet.Record();
    settings.AMin = 0;
    settings.AMax = 0;  // A fixed at 0
    const GeneratorSettings settingsBefore = settings;
    const std::uint32_t seedBefore = draw.random.Seed;
    EXPECT_FALSE(FillShown(sheet, settings, draw, ","));
    EXPECT_EQ(sheet.Record(), before);
    EXPECT_EQ(settings, settingsBefore);
    EXPECT_EQ(draw.random.Seed, seedBefore);
}

TEST(Renderer, LinesAreOnePixelBlackAtTheirPlaces) {
    const QImage page = Render(CardSheet(), PageAids::None);
    for (const char* name : {"QRShape1", "QRShape2", "QRShape3", "QRShape4", "QRShape5", "QRShape6",
                             "QRShape7", "QRShape8"}) {
        SCOPED_TRACE(name);
        const LayoutEntry& s = EntryOf(name);
        const bool horizontal = s.height == 1;
        const int length = horizontal ? s.width : s.height;
        for (const int along : {0, length / 3, length - 1}) {
            const int x = s.x + (horizontal ? along : 0);
            const int y = s.y + (horizontal ? 0 : along);
            EXPECT_TRUE(IsBlack(page, x, y)) << x << "," << y;
        }
        // One pixel thick: away from crossings the neighbours across the line are paper.
        const int x = s.x + (horizontal ? length / 3 : 0);
        const int y = s.y + (horizontal ? 0 : length / 3);
        EXPECT_TRUE(IsWhite(page, x + (horizontal ? 0 : 1), y + (horizontal ? 1 : 0)));
        EXPECT_TRUE(IsWhite(page, x - (horizontal ? 0 : 1), y - (horizontal ? 1 : 0)));
        // Nothing beyond the line's end.
        EXPECT_FALSE(
            IsBlack(page, s.x + (horizontal ? length : 0), s.y + (horizontal ? 0 : length)));
    }
}

TEST(Renderer, ScreenAidsOnlyOnScreen) {
    CardSheet sheet;
    const QImage print = Render(sheet, PageAids::None);
    const QImage screen = Render(sheet, PageAids::Screen);
    // The whole page is painted, in print nothing but white and black.
    for (int y = 0; y < print.height(); y += 7)
        for (int x = 0; x < print.width(); x += 7) {
            ASSERT_NE(print.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
            const QRgb p = print.pixel(x, y);
            ASSERT_EQ(qRed(p), qGreen(p)) << x << "," << y;  // grey levels only
        }
    EXPECT_TRUE(IsWhite(print, 600, 950));  // an empty spot of card 4's answers
    EXPECT_FALSE(IsWhite(screen, 600, 950) && IsWhite(screen, 604, 945) &&
                 IsWhite(screen, 605, 950));

    // The 1 cm grid line at x = 378 (10 cm) is in the screen's light grey.
    EXPECT_EQ(screen.pixel(378, 700), qRgb(240, 240, 240));
    EXPECT_TRUE(IsWhite(print, 378, 700));

    // Corner marks at a label's top-left corner, only on screen.
    EXPECT_TRUE(IsBlack(screen, 408, 112));
    EXPECT_TRUE(IsBlack(screen, 411, 112));
    EXPECT_FALSE(IsBlack(print, 408, 112));

    // The dotted margin outline somewhere along the left margin at 10 mm.
    bool marginSeen = false;
    for (int y = 300; y < 340; ++y)
        marginSeen |= screen.pixel(37, y) == qRgb(128, 128, 255) ||
                      screen.pixel(38, y) == qRgb(128, 128, 255);
    EXPECT_TRUE(marginSeen);
}

// A repaint of part of the screen draws only what reaches there, and there
// it is the very same as a paint of the whole page, on whole and on doubled
// device pixels (the fast way of the grid) and on a pixel ratio of 1.5, on
// either page.
TEST(Renderer, PartOfThePageAsTheWholePageShowsIt) {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    const struct {
        PageOrientation orientation;
        QRect part;
    } parts[] = {
        {PageOrientation::Portrait, {0, 0, 794, 40}},        // rulers, the band and the top border
        {PageOrientation::Portrait, {100, 90, 90, 60}},      // a card's first rows and exponents
        {PageOrientation::Portrait, {355, 300, 12, 300}},    // the divider, across the card lines
        {PageOrientation::Portrait, {400, 1000, 394, 123}},  // the last answers, the bottom margin
        {PageOrientation::Portrait, {37, 37, 3, 3}},         // the corner of the borders
        {PageOrientation::Landscape, {0, 0, 1123, 40}},      // rulers and the top border
        {PageOrientation::Landscape, {330, 60, 70, 45}},     // a card's first rows and exponents
        {PageOrientation::Landscape, {530, 200, 12, 300}},   // the divider, across the card lines
        {PageOrientation::Landscape, {560, 680, 300, 114}},  // the last answers, the bottom margin
    };
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const auto render = [&](const QRect& part) {
            QImage image(sheet.PageSize() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            if (!part.isNull()) painter.setClipRect(part);
            PaintSheet(painter, sheet, PageAids::Screen, part);
            return image;
        };
        for (const auto& [orientation, part] : parts) {
            sheet.SetOrientation(orientation);
            const QImage whole = render({});
            SCOPED_TRACE(testing::Message()
                         << "ratio " << ratio << ", " << part.x() << "," << part.y() << " "
                         << part.width() << "x" << part.height());
            const QImage repainted = render(part);
            // The device pixels wholly inside the part.
            const auto first = [ratio](int page) { return int(std::ceil(page * ratio)); };
            const auto last = [ratio](int pageEnd) { return int(std::floor(pageEnd * ratio)) - 1; };
            int differing = 0;
            for (int y = first(part.top()); y <= last(part.top() + part.height()); ++y)
                for (int x = first(part.left()); x <= last(part.left() + part.width()); ++x)
                    differing += repainted.pixel(x, y) != whole.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(Renderer, LabelsShowTheirTextsInWhiteBoxes) {
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    ASSERT_TRUE(FillShown(sheet, settings, draw, ","));
    const QImage page = Render(sheet, PageAids::None);
    auto darkPixels = [&](const QRect& box) {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) n += qGray(page.pixel(x, y)) < 128;
        return n;
    };
    for (const char* name :
         {"QRLabel1", "QRLabel2", "QRLabel3", "QRLabel4", "QRLabel5", "QRLabel84", "QRLabel96"}) {
        EXPECT_GT(darkPixels(sheet.Box(At(name))), 10) << name;
    }
    // Right of the first answer there is nothing but paper up to the border.
    const QRect answer = sheet.Box(At("QRLabel5"));
    EXPECT_EQ(darkPixels(QRect(answer.right() + 2, answer.top(), 751 - answer.right() - 2, 20)), 0);

    // A landscape page holds the same sheet made smaller, in the page's middle.
    sheet.SetOrientation(PageOrientation::Landscape);
    const QImage wide = Render(sheet, PageAids::None);
    EXPECT_EQ(wide.size(), QSize(1123, 794));
    // The cards' middle line, at 360 on the portrait page: 0.68 times as far from the middle.
    EXPECT_TRUE(IsBlack(wide, 536, 354));
    EXPECT_TRUE(IsWhite(wide, 360, 500));
}

// On a landscape page the portrait sheet stands as a whole, its frame as large
// as the page's 10 mm margins let it be and in the page's middle; on a
// portrait page it stands as laid out.
TEST(CardSheet, LandscapePlacesThePortraitSheetBetweenTheMargins) {
    CardSheet sheet;
    EXPECT_TRUE(sheet.Placement().isIdentity());
    sheet.SetOrientation(PageOrientation::Landscape);
    const QTransform placement = sheet.Placement();
    EXPECT_DOUBLE_EQ(placement.m11(), placement.m22());
    EXPECT_EQ(placement.m12(), 0);
    const QRectF frame = placement.mapRect(QRectF(38, 38, 718, 1051));  // band and cut lines
    EXPECT_NEAR(frame.top(), kPageMargin, 1e-9);
    EXPECT_NEAR(frame.bottom(), 794 - kPageMargin, 1e-9);
    EXPECT_NEAR(frame.center().x(), 1123 / 2.0, 1e-9);
}

namespace {

// The widest text of each of a row's slots that any setting can give.
struct WidestRowTexts {
    QString lead, tail, answer;
};

WidestRowTexts WidestTexts(Language language) {
    const QFontMetrics metrics(SheetFont());
    QString lead, tail, answer;
    const auto keepWider = [&metrics](QString& widest, const std::string& text) {
        const QString candidate = QString::fromStdString(text);
        if (metrics.horizontalAdvance(candidate) > metrics.horizontalAdvance(widest))
            widest = candidate;
    };
    const DrawRange range = DrawRangeOf(settings_limits::kLowerMin, settings_limits::kUpperMax);
    std::size_t longestAnswer = 0;
    std::vector<std::string> answers;
    for (std::int32_t a = range.first; a <= range.last; ++a) {
        keepWider(lead, FormatATerm(a));
        keepWider(tail, TailText(a, a));
        for (std::int32_t b = range.first; b <= range.last; ++b)
            for (std::int32_t c = range.first; c <= range.last; ++c)
                for (const KindNames& names : kKindNames)
                    for (const RowRule rule : RulesOf(names.kind)) {
                        // Tasks are sentences: the classic sheet never shows them.
                        if (AsksTasks(rule.kind) || !Admits(rule, a, b, c)) continue;
                        std::string text =
                            AnswerText(rule.kind, a, b, c, ",", language).toStdString();
                        if (text.size() + 2 < longestAnswer) continue;
                        longestAnswer = std::max(longestAnswer, text.size());
                        answers.push_back(std::move(text));
                    }
    }
    for (const std::string& text : answers)
        if (text.size() + 2 >= longestAnswer) keepWider(answer, text);
    return {lead, tail, answer};
}

constexpr double kPrintScale = 300.0 / 96.0;  // a printer's 300 dpi

QImage RenderAt300Dpi(const CardSheet& sheet, PageAids aids) {
    QImage image(sheet.PageSize() * kPrintScale, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPrintScale, kPrintScale);
    PaintSheet(painter, sheet, aids);
    return image;
}

// One label's text drawn alone on white paper where the page draws it, at
// the page's 300 dpi; only around the label's box, where its glyphs can reach.
struct AloneInk {
    QImage image;
    QPoint origin;  // of the image on the page
};

AloneInk InkAlone(const CardSheet& sheet, int element) {
    const QTransform toPrint = sheet.Placement() * QTransform::fromScale(kPrintScale, kPrintScale);
    const QRect box = sheet.Box(element);
    const QRect around = toPrint.mapRect(QRectF(box.adjusted(-8, -8, 8, 8))).toAlignedRect();
    QImage alone(around.size(), QImage::Format_Grayscale8);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.translate(-around.topLeft());
    painter.setTransform(toPrint, true);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(box.left(), box.top() + sheet.TextAscent()), sheet.Text(element));
    painter.end();
    return {alone, around.topLeft()};
}

// Pixels the text inks alone that are clearly lighter on the page: hidden ink.
int HiddenInk(const QImage& page, const AloneInk& ink) {
    int hidden = 0;
    for (int y = 0; y < ink.image.height(); ++y) {
        const uchar* a = ink.image.constScanLine(y);
        const int pageY = ink.origin.y() + y;
        if (pageY < 0 || pageY >= page.height()) continue;
        const uchar* p = page.constScanLine(pageY);
        for (int x = 0; x < ink.image.width(); ++x) {
            const int pageX = ink.origin.x() + x;
            if (pageX >= 0 && pageX < page.width()) hidden += a[x] < 128 && p[pageX] > a[x] + 64;
        }
    }
    return hidden;
}

// Where the text inks on the page; empty for a blank.
QRect InkBounds(const AloneInk& ink) {
    QRect bounds;
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x)
            if (ink.image.constScanLine(y)[x] < 128)
                bounds |= QRect(ink.origin + QPoint(x, y), QSize(1, 1));
    return bounds;
}

// The sheet with the widest texts in every row and the largest card numbers.
CardSheet WidestSheet(Language language) {
    const WidestRowTexts widest = WidestTexts(language);
    CardSheet sheet(language);
    for (const CardSlot& card : CardSlots()) {
        for (const int number : {card.number, card.answerNumber})
            sheet.SetText(number, QStringLiteral("1000000"));
        for (const RowSlot& row : card.rows) {
            sheet.SetText(row.lead, widest.lead);
            sheet.SetText(row.tail, widest.tail);
            sheet.SetText(row.answer, widest.answer);
        }
    }
    return sheet;
}

}  // namespace

class RendererInEachLanguage : public testing::TestWithParam<Language> {};

// With the widest texts, on paper and on screen, in both orientations and in
// both languages, no label's box hides any part of another text (every
// text's ink on the page is its ink drawn alone), and every text stays
// between the page's 10 mm margins.
TEST_P(RendererInEachLanguage, NoBoxHidesAnyPartOfAText) {
    CardSheet sheet = WidestSheet(GetParam());
    for (const PageOrientation orientation :
         {PageOrientation::Portrait, PageOrientation::Landscape})
        for (const PageAids aids : {PageAids::None, PageAids::Screen}) {
            sheet.SetOrientation(orientation);
            const QImage page = RenderAt300Dpi(sheet, aids);
            const QRect margins =
                QRectF(QPointF(0, 0), QSizeF(sheet.PageSize()) * kPrintScale)
                    .adjusted(kPageMargin * kPrintScale, kPageMargin * kPrintScale,
                              -kPageMargin * kPrintScale, -kPageMargin * kPrintScale)
                    .toAlignedRect();
            for (int i = 0; i < static_cast<int>(SheetLayout().size()); ++i) {
                if (SheetLayout()[static_cast<std::size_t>(i)].kind != ElementKind::Label) continue;
                const AloneInk ink = InkAlone(sheet, i);
                const auto where = [&] {
                    return testing::Message()
                           << SheetLayout()[static_cast<std::size_t>(i)].name << " «"
                           << sheet.Text(i).toStdString() << "», landscape "
                           << (orientation == PageOrientation::Landscape) << ", screen "
                           << (aids == PageAids::Screen);
                };
                EXPECT_EQ(HiddenInk(page, ink), 0) << where();
                EXPECT_TRUE(margins.contains(InkBounds(ink))) << where();
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Renderer, RendererInEachLanguage, PageLanguages(), LanguageName);

// Where fonts-liberation2 is installed, as the package makes sure, nothing
// is missing; the tests of the program run it without the font.
TEST(SheetFont, PresentWithLiberationFonts) {
    const QString missing = MissingSheetFontMessage(Language::Russian);
    EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
}
