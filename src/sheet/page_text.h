#pragma once

#include <QString>

#include "os/language.h"

// The pages' words in the language of their set, independent of the
// language the windows speak: sets of different languages may be drawn at
// once on different threads. A text is marked where it is written with
// QT_TRANSLATE_NOOP(context, source) and looked up here; in Russian it is
// the source itself.
QString PageText(Language language, const char* context, const char* source);
// The same for a text marked with QT_TRANSLATE_N_NOOP: the catalog's plural
// form for n (Russian has its forms in a catalog too), "%n" replaced by n,
// as QCoreApplication::translate does.
QString PageText(Language language, const char* context, const char* source, int n);
