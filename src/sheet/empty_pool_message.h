#pragma once

#include <QString>

#include "generator/kind.h"
#include "generator/settings.h"

// What the program says when settings admit no equation of the rule (a
// kind, and for Roots its target).

// Which equations the ranges admit none of, in one sentence: "При этих
// диапазонах коэффициентов нет ни одного уравнения вида «приведённые (A = 1)»."
QString EmptyPoolSentence(RowRule empty);

// Both say which ranges stand in the way and why, where that can be said;
// in the window, where to change them there, on the command line, the
// options that set them.
QString EmptyPoolMessage(const GeneratorSettings& settings, RowRule empty = {});
QString EmptyPoolOptionsMessage(const GeneratorSettings& settings, RowRule empty);
