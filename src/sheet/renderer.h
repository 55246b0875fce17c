#pragma once

#include <QPaintDevice>
#include <QPainter>

#include "sheet/card_sheet.h"

// Screen shows layout aids (grid, rulers, margin, band outline,
// corner marks); paper and PDF never carry them.
enum class PageAids { None, Screen };

// Paints the page in 96-dpi page pixels onto whatever the painter is set up
// for; ScaleToPagePixels sets a painter up for its device.
void PaintSheet(QPainter& painter, const CardSheet& sheet, PageAids aids);
void ScaleToPagePixels(QPainter& painter, const QPaintDevice& device);
