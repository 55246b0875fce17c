#pragma once

#include <QString>

#include <optional>

#include "sheet/page_painter.h"
#include "sheet/page_selection.h"

// --pages: all, cards, key, or N-M (pages N to M of the whole set, from 1),
// or N for one page. None for anything else.
std::optional<PageSelection> ParsePagesOption(const QString& value);

// Why the option's value reads as no pages at all.
QString PagesOptionMisread(const QString& value);

// The pages of these that --pages selects; none, with the reason in *refusal,
// when the set has no such pages.
std::optional<PageSpan> PagesOptionSpan(const PageSelection& selection, const PagePainter& pages,
                                        QString* refusal);
