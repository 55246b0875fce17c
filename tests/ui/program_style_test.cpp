// The program's style keeps the drawings of its scroll bars: one drawn again
// from what was kept has the very pixels of one drawn in place.
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <utility>

#include "ui/program_style.h"

namespace {

struct BarCase {
    Qt::Orientation orientation;
    QSize size;
    int maximum;
    int value;
    QStyle::State state;
    QStyle::SubControls active;
};

QStyleOptionSlider OptionOf(const QScrollBar& bar, const BarCase& look) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.rect = QRect(QPoint(0, 0), look.size);  // as a bar's own painting gives it
    option.subControls = QStyle::SC_All;
    option.activeSubControls = look.active;
    option.orientation = look.orientation;
    option.minimum = 0;
    option.maximum = look.maximum;
    option.sliderPosition = option.sliderValue = look.value;
    option.singleStep = 1;
    option.pageStep = 100;
    option.state = look.state | (look.orientation == Qt::Horizontal ? QStyle::State_Horizontal
                                                                    : QStyle::State_None);
    return option;
}

QImage Drawn(const ProgramStyle& style, const QStyleOptionSlider& option, const QWidget& bar) {
    QImage image(option.rect.size() + QSize(8, 10), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 255, 128));  // shows any pixel a bar leaves alone or blends
    QPainter painter(&image);
    // Where a bar sits in its window, and as its own painting is clipped.
    painter.translate(3, 5);
    painter.setClipRect(option.rect);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

}  // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

  private slots:
    // Every look through one style, twice over: the second time all of them
    // come from what was kept, and none is taken for another.
    void keptBarsHaveThePixelsOfBarsDrawnInPlace() {
        const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Active;
        const std::pair<const char*, BarCase> looks[] = {
            {"a preview's tall bar", {Qt::Vertical, {15, 1000}, 1500, 0, enabled, {}}},
            {"scrolled to the end", {Qt::Vertical, {15, 1000}, 1500, 1500, enabled, {}}},
            {"the pointer on the thumb",
             {Qt::Vertical,
              {15, 1000},
              1500,
              1500,
              enabled | QStyle::State_MouseOver,
              QStyle::SC_ScrollBarSlider}},
            {"the thumb pressed",
             {Qt::Vertical,
              {15, 1000},
              1500,
              1500,
              enabled | QStyle::State_Sunken,
              QStyle::SC_ScrollBarSlider}},
            {"with the focus",
             {Qt::Horizontal, {400, 17}, 50, 20, enabled | QStyle::State_HasFocus, {}}},
            {"disabled", {Qt::Horizontal, {400, 17}, 50, 20, QStyle::State_None, {}}},
            {"shorter", {Qt::Horizontal, {300, 17}, 50, 20, QStyle::State_None, {}}},
        };
        const ProgramStyle inPlace(0);
        const ProgramStyle keeping;
        QScrollBar vertical(Qt::Vertical);
        QScrollBar horizontal(Qt::Horizontal);
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& [name, look] : looks) {
                const QScrollBar& bar = look.orientation == Qt::Vertical ? vertical : horizontal;
                const QStyleOptionSlider option = OptionOf(bar, look);
                QVERIFY2(Drawn(keeping, option, bar) == Drawn(inPlace, option, bar), name);
            }
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "program_style_test.moc"
