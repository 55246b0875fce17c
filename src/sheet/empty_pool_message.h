#pragma once

#include <QString>

#include "generator/kind.h"
#include "generator/settings.h"

// What the program says when settings admit no equation of the rule (a
// kind, and for Roots its target).

// In the window.
QString EmptyPoolMessage(RowRule empty = {});
// On the command line: which ranges stand in the way and why, where that
// can be said, and the options that set them.
QString EmptyPoolOptionsMessage(const GeneratorSettings& settings, RowRule empty);
