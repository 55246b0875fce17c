#pragma once

#include "sheet/card_sheet.h"

class QPaintDevice;
class QPainter;
class QRect;

// Screen shows layout aids (grid, rulers, margin, band outline,
// corner marks); paper and PDF never carry them.
enum class PageAids { None, Screen };

// Page pixels onto the device: 96 of them to the inch on every device.
void ScaleToPage(QPainter& painter, const QPaintDevice& device);

// From the layout's pixels to the page's for what the painter draws next:
// the sheet's Placement.
void PlaceSheet(QPainter& painter, const CardSheet& sheet);

// Paints the page in 96-dpi page pixels onto whatever the painter is set up
// for; with an area, only the elements that reach into it (a repaint of part
// of the screen).
void PaintSheet(QPainter& painter, const CardSheet& sheet, PageAids aids, const QRect& area = {});

// The page as it prints, on paper or in a PDF: page pixels scaled to the
// device, no layout aids. The painter is left as it was.
void PaintPage(QPainter& painter, const QPaintDevice& device, const CardSheet& sheet);
