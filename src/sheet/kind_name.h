#pragma once

#include <QString>

#include "generator/kind.h"
#include "os/language.h"

// How the windows and the pages call a kind («полные», …): its marked
// source text in the context "Kind", for a catalog lookup.
const char* KindNameSource(EquationKind kind);
// The same in the language of a set's pages.
QString KindName(EquationKind kind, Language language);
// The same in the language the windows and messages speak.
QString KindWindowName(EquationKind kind);
