#pragma once

#include "os/language.h"

class QWidget;

// At the start of the windows: says in a message box over the window that
// the sheet's font is missing (see MissingSheetFontMessage), and returns at
// once when it is there.
void WarnOfMissingSheetFont(QWidget* window, Language language);
