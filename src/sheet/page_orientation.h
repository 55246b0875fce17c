#pragma once

#include <QPageLayout>

enum class PageOrientation { Portrait, Landscape };

// The same choice as the printer and the PDF writer take it.
inline QPageLayout::Orientation LayoutOrientationOf(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}
