#pragma once

#include <QString>

#include "sheet/card_sheet.h"
#include "sheet/class_set.h"

class QPaintDevice;
class QPainter;

// The one renderer of a set's pages, for the preview, the printer and a
// PDF: its card pages, then with separate answers its key pages, each with
// the set's mark when it has one.
class SetPages {
  public:
    // The set must outlive the pages.
    SetPages(const ClassSet& set, PageOrientation orientation);

    int Count() const { return cardPages_ + keyPages_; }
    int CardPageCount() const { return cardPages_; }
    PageOrientation Orientation() const { return sheet_.Orientation(); }
    // Page `index` (from 0) as it prints, scaled to the device.
    void Paint(QPainter& painter, const QPaintDevice& device, int index);

  private:
    void PaintCards(QPainter& painter, const QPaintDevice& device, int index);
    void PaintKey(QPainter& painter, const QPaintDevice& device, int index);
    void PaintMark(QPainter& painter, const QPaintDevice& device, const QString& place);

    const ClassSet& set_;
    CardSheet sheet_;  // one sheet shown page after page: its widths are measured once
    int cardPages_;
    int keyPages_;
};

class SheetPdfWriter;

// The set's pages added to an open PDF, as they print.
void AddSetPages(SheetPdfWriter& writer, const ClassSet& set, PageOrientation orientation);

// The whole set as one PDF, as it prints.
bool WriteSetPdf(const QString& path, const ClassSet& set, PageOrientation orientation,
                 QString* error);
