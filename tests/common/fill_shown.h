#pragma once

#include <optional>
#include <string_view>

#include "sheet/card_sheet.h"
#include "sheet/fill.h"

// Fills the next sheet and shows it, as «Создать карточки» does; false,
// showing what was there, when there is none.
inline bool FillShown(CardSheet& sheet, GeneratorSettings& settings, DrawState& draw,
                      std::string_view decimalSeparator, NoRepeatRule* noRepeat = nullptr,
                      EquationKind kind = EquationKind::All) {
    const std::optional<SheetRecord> filled =
        FillSheet(settings, draw, decimalSeparator, noRepeat, kind);
    if (filled) sheet.Show(*filled);
    return filled.has_value();
}
