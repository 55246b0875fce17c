#pragma once

#include <QString>

#include <span>

#include "generator/exam_answer.h"
#include "generator/kind.h"
#include "os/language.h"
#include "sheet/sheet_record.h"

// The texts of a card in the textbook look, typeset as the key sets them.

// What a row sets: "−5x² − 9 = 0", the equation as printed: "(x − 3)(x + 2)
// = 6", or a task's sentence.
QString TextbookEquationText(const RowRecord& row);
// A row's answer as the card beside it writes it ("D = 64;       x1 = -1,5;
// x2 = 0,5") with the true minus, subscripts and single spaces:
// "D = 64; x₁ = −1,5; x₂ = 0,5".
QString TextbookAnswerText(const QString& answer);
// What a student fills in where the answers are not beside the card.
QString TextbookAnswerBlank(EquationKind kind, const RowRecord& row, Language language);
// With an exam's answer, one number: «Ответ: ______».
QString TextbookAnswerBlank(EquationKind kind, const RowRecord& row, ExamAnswer exam,
                            Language language);
// The line above the equations: «Решите уравнения:»; above tasks, «Примените
// теорему Виета:».
QString TextbookTask(EquationKind kind, Language language);
// The line above rows of these kinds: the one they share, else «Выполните
// задания:» where some are tasks, «Решите уравнения:» where none is; with an
// exam's answer, its task: «Решите уравнение. Если … больший из корней.».
QString TextbookTask(std::span<const EquationKind> kinds, ExamAnswer exam, Language language);
// The card's heading: «Вариант 40».
QString VariantText(int card, Language language);
