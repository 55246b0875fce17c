#pragma once

#include <QString>

#include "os/language.h"

// The pages' words in the language of their set, independent of the
// language the windows speak: sets of different languages may be drawn at
// once on different threads. A text is marked where it is written with
// QT_TRANSLATE_NOOP(context, source) and looked up here; in Russian it is
// the source itself.
QString PageText(Language language, const char* context, const char* source);
