#pragma once

#include <QString>

#include "generator/kind.h"
#include "generator/settings.h"
#include "os/language.h"

// What the program says when settings admit no equation of the rule (a
// kind, and for Roots its target), in the language given: the windows' and
// the command line's, or the web edition's request's.

// Which equations the ranges admit none of, in one sentence: "При этих
// диапазонах коэффициентов нет ни одного уравнения вида «приведённые (A = 1)»."
QString EmptyPoolSentence(Language language, RowRule empty);

// Both say which ranges stand in the way and why, where that can be said;
// in the window, where to change them there, on the command line, the
// options that set them.
QString EmptyPoolMessage(Language language, const GeneratorSettings& settings, RowRule empty = {});
QString EmptyPoolOptionsMessage(Language language, const GeneratorSettings& settings,
                                RowRule empty);
