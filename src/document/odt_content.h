#pragma once

#include <QByteArray>

#include "document/odt_measures.h"
#include "sheet/class_set.h"
#include "sheet/key_layout.h"

// content.xml: each sheet's four cards as tables framed by the cut lines,
// one page to a sheet, then with separate answers the key pages given: of
// answers, or of worked solutions.
QByteArray OdtContent(const ClassSet& set, const OdtMeasures& measures,
                      const std::vector<KeyPage>& keys);
