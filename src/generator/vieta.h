#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/kind.h"
#include "generator/random_source.h"
#include "generator/solution.h"

// The tasks of the Vieta kinds on x² + px + q = 0 (p = B, q = C): by the
// theorem x₁ + x₂ = −p and x₁·x₂ = q. Every text here is mathematics in
// UTF-8 with the true minus sign; the page puts the words around it.

// The coefficient a task of kind VietaOther hides; None in every other task.
enum class HiddenCoefficient { None, P, Q };

// What a task gives beyond p and q: for VietaOther the coefficient it hides
// and the root it names.
struct TaskGiven {
    HiddenCoefficient hidden = HiddenCoefficient::None;
    std::int32_t root = 0;

    friend bool operator==(const TaskGiven&, const TaskGiven&) = default;
};

// How many different tasks one equation of the kind makes: for VietaOther
// either coefficient hidden, either root given.
std::int64_t TasksPerEquation(EquationKind kind);

// For VietaOther, after its equation is drawn: NextRandom(2) hides p (0) or
// q (1), then NextRandom(2) gives the larger root (0) or the smaller. Other
// kinds draw nothing.
TaskGiven DrawTaskGiven(EquationKind kind, std::int32_t p, std::int32_t q, RandomSource& random);

// Which of TasksPerEquation(kind) the task is, 0 for every other kind.
std::int32_t TaskVariant(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given);

// Whether the kind's task of x² + px + q = 0 can give this: for VietaOther a
// hidden coefficient and one of the equation's roots, for the other kinds
// nothing.
bool GivenFits(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given);

// The mathematics a task's sentence puts in, in order: the equation (VietaSum,
// VietaGuess); the roots, the larger first (VietaCompose); the equation with
// the hidden coefficient's letter, the given root, the letter (VietaOther).
std::vector<std::string> TaskMath(EquationKind kind, std::int32_t p, std::int32_t q,
                                  TaskGiven given);

// The task in brief, to head its worked solution: "x² − 5x + 6 = 0",
// "x₁ = 3, x₂ = −5", "x² + px − 35 = 0, x₁ = 7".
std::string TaskStatement(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given);

// The answer as the card writes it: "x₁ + x₂ = 5; x₁·x₂ = 6",
// "x² + 2x − 15 = 0", "x₂ = −5; p = −2", "3; 4" (in increasing order).
std::string TaskAnswer(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given);

// The worked solution by the theorem, its answer last: for VietaOther with p
// hidden "x₁·x₂ = q: 7·x₂ = −35, x₂ = −5", "x₁ + x₂ = −p: 7 + (−5) = 2,
// p = −2", [answer: "x₂ = −5; p = −2"].
std::vector<SolutionStep> TaskSolution(EquationKind kind, std::int32_t p, std::int32_t q,
                                       TaskGiven given);
