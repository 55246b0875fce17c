#pragma once

#include <QString>

#include "generator/solution.h"
#include "os/language.h"

// A step of a worked solution as the key prints it, in the language of the
// set: "D < 0, корней нет", "Ответ: −1,5; 0,5.".
QString SolutionStepText(const SolutionStep& step, Language language = Language::Russian);
