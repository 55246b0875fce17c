#pragma once

#include <QString>

#include "generator/kind.h"
#include "generator/vieta.h"
#include "os/language.h"
#include "sheet/sheet_record.h"

// The rows of the kinds of tasks in the words of the set's language: each a
// sentence with its mathematics put in.

// «Не решая уравнение x² − 5x + 6 = 0, найдите сумму и произведение его корней.»
QString TaskSentence(EquationKind kind, int p, int q, TaskGiven given, Language language);

// The row of the task on x² + px + q = 0: its sentence and its answer.
RowRecord TaskRow(EquationKind kind, int p, int q, TaskGiven given,
                  Language language = Language::Russian);

// What a student fills in where the answers are not beside the card:
// «x₁ + x₂ = ______  x₁·x₂ = ______», «x₂ = ______  p = ______».
QString TaskAnswerBlank(EquationKind kind, const RowRecord& row, Language language);
