/*
 * Shows a card sheet in a widget fixed to the size of its page.
 */
#include "ui/sheet_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "sheet/renderer.h"

SheetView::SheetView(const CardSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("QuickRep1"));
    // Qt then skips erasing the background, so PaintSheet has to fill the whole rectangle it is
    // given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdatePageSize();
}

void SheetView::UpdatePageSize() {
    setFixedSize(sheet_.PageSize());
    update();
}

// Only what reaches into the part to repaint is drawn.
void SheetView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintSheet(painter, sheet_, PageAids::Screen, event->rect());
}
