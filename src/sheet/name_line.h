#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "os/language.h"
#include "sheet/card_sheet.h"

// Where a student writes whose card it is: «Фамилия, имя ____…» and, under
// it, «Класс ____…», the blanks long enough for a handwritten name (50 mm)
// and class (15 mm) in the sheet's font.
std::array<QString, 2> NameLineTexts(Language language);

// The place of both lines on each card in page pixels: in the answer strip,
// under the strip's header, where a card without answers beside it has room;
// clear of every label of the sheet as it stands.
std::array<QRect, 4> NameLinePlaces(const CardSheet& sheet, Language language);

// From the top of one line to the top of the next.
int NameLineSpacing();
