#pragma once

#include <QString>

// The floor of a class set: what QPdfWriter alone costs for A4 pages at 1200
// dpi holding what a sheet holds, 96 short texts and 8 lines a page, in the
// sheet's font and with nothing of the program. False when the file cannot
// be written.
bool WriteFloorPdf(const QString& path, int pages);
