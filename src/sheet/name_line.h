#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "sheet/card_sheet.h"

// «Фамилия, имя ________  Класс ____»: where a student writes whose card it is.
QString NameLineText();

// Its place on each card in page pixels: in the answer strip, under the
// strip's header, where a card without answers beside it has room; clear of
// every label of the sheet as it stands.
std::array<QRect, 4> NameLinePlaces(const CardSheet& sheet);
