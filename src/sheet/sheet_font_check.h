#pragma once

#include <QString>

// The sheet is laid out for Liberation Serif, or Times New Roman itself,
// which it stands in for. Any other face gives texts of other widths, and a
// system without fonts gives cards without any text at all. Empty when the
// font is there; otherwise the message naming it and the package that
// brings it. Needs a QGuiApplication.
QString MissingSheetFontMessage();
