#pragma once

#include <QByteArray>

#include "document/odt_measures.h"
#include "sheet/class_set.h"
#include "sheet/key_layout.h"
#include "sheet/page_selection.h"

// content.xml: each sheet's four cards as tables framed by the cut lines,
// one page to a sheet, then with separate answers the key pages given: of
// answers, or of worked solutions. Only the set's pages of the span, each
// numbered as in the whole set.
QByteArray OdtContent(const ClassSet& set, const OdtMeasures& measures,
                      const std::vector<KeyPage>& keys, PageSpan pages);
