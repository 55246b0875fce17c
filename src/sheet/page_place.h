#pragma once

#include <QString>

#include "sheet/page_text.h"

// A page's place in its set, printed beside the set's line; %1 is the page's
// number, %2 the count. Shared by the printed pages and the document, which
// puts a field in place of %1.

// "лист 3 из 8": a card page.
inline QString SheetPlaceText(Language language) {
    return PageText(language, "Mark", QT_TRANSLATE_NOOP("Mark", "лист %1 из %2"));
}

// "ответы, страница 1 из 2": a key page among the key's.
inline QString KeyPlaceText(bool solutions, Language language) {
    return PageText(language, "Mark",
                    solutions ? QT_TRANSLATE_NOOP("Mark", "решения, страница %1 из %2")
                              : QT_TRANSLATE_NOOP("Mark", "ответы, страница %1 из %2"));
}
