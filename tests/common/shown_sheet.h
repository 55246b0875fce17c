#pragma once

#include "session/session.h"
#include "sheet/card_sheet.h"

// The first page the preview shows, as a sheet: the blank one before
// anything was shown.
inline CardSheet ShownSheet(const Session& session) {
    CardSheet sheet;
    sheet.SetOrientation(session.Orientation());
    if (!session.Shown().sheets.empty()) sheet.Show(session.Shown().sheets.front());
    return sheet;
}
