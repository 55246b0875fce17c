#pragma once

#include <QString>

#include "os/language.h"

// The sheet is laid out for Liberation Serif, or Times New Roman itself,
// which it stands in for. Any other face gives texts of other widths, and a
// system without fonts gives cards without any text at all. Empty when the
// font is there; otherwise the message naming it and the package that
// brings it, in the language given. Needs a QGuiApplication.
QString MissingSheetFontMessage(Language language);
