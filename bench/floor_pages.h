#pragma once

#include <QString>

class QPaintDevice;
class QPainter;

// The floor pages: what a sheet holds, 96 short texts and 8 lines on an A4
// page, in the sheet's font and with nothing of the program.

// Page `page` (from 0) in 96-dpi page pixels scaled to the device; the texts
// vary from page to page as the equations do.
void PaintFloorPage(QPainter& painter, const QPaintDevice& device, int page);

// What QPdfWriter alone costs for such pages at 1200 dpi. False when the
// file cannot be written.
bool WriteFloorPdf(const QString& path, int pages);
