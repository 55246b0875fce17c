#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

#include "sheet/card_sheet.h"
#include "sheet/class_set.h"
#include "sheet/page_selection.h"

// The whole set as one OpenDocument text, the bytes of an .odt file: A4 in
// the orientation given, one page to a sheet, each card a framed table of
// editable text, the key pages after when the answers are separate, the
// mark line as the pages' footer; of the set's pages only those of the span.
// None, with the reason in *error (when given), only when the package cannot
// be put together. With a valid created time the document says it was made
// then and its package holds no other time, so that the same set gives the
// same bytes; without one it says no date.
std::optional<QByteArray> SetOdt(const ClassSet& set, PageOrientation orientation, QString* error,
                                 PageSpan pages = {}, const QDateTime& created = QDateTime());
