#pragma once

#include <QString>

#include "generator/solution.h"

// A step of a worked solution as the key prints it, in Russian:
// "D < 0, корней нет", "Ответ: −1,5; 0,5.".
QString SolutionStepText(const SolutionStep& step);
