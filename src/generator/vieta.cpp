/*
 * Makes the texts of the Vieta tasks: statement, answer and worked solution, all derived from p
 * and q, plus a TaskGiven for VietaOther. WholeRoots recovers the roots from the coefficients
 * whenever a text needs them, so no roots are stored with a task. That relies on the equation
 * having whole roots; GivenFits tests a given root by substitution instead. For VietaOther,
 * DrawTaskGiven comes first, and its result is then passed to the functions that write the task,
 * so that statement, answer and solution agree.
 */
#include "generator/vieta.h"

#include <cmath>

#include "generator/equation.h"
#include "generator/math_text.h"
#include "generator/solution.h"

namespace {

// Equal for a double root.
struct Roots {
    std::int64_t larger;
    std::int64_t smaller;
};

// For an equation whose roots are whole: its discriminant is a square, of
// the parity of p, well within a double's exact integers.
Roots WholeRoots(std::int32_t p, std::int32_t q) {
    // llround takes the root to the nearest integer, where a plain cast would cut off a result
    // slightly too small. For p = −2, q = −35 the discriminant is 144, s is 12, and the roots are
    // (2 + 12)/2 = 7 and (2 − 12)/2 = −5. As s is not negative, the first is the larger.
    const auto s = std::llround(std::sqrt(static_cast<double>(Discriminant(1, p, q))));
    return {(-p + s) / 2, (-p - s) / 2};
}

std::string Reduced(std::int32_t p, std::int32_t q) {
    return TextbookEquation(1, p, q);
}

// "x² + px − 35 = 0", "x² − 2x + q = 0".
std::string EquationWithLetter(std::int32_t p, std::int32_t q, HiddenCoefficient hidden) {
    // The coefficient still shown goes through FollowingTerm, which brings its own sign and
    // spaces; the hidden one is always written with a plus, whatever its real sign.
    if (hidden == HiddenCoefficient::P) return "x² + px" + FollowingTerm(q, "") + " = 0";
    return "x²" + FollowingTerm(p, "x") + " + q = 0";
}

const char* Letter(HiddenCoefficient hidden) {
    return hidden == HiddenCoefficient::P ? "p" : "q";
}

// given must be one of the roots: any value but the larger root returns the larger. A double root
// returns itself.
std::int64_t OtherRoot(std::int32_t p, std::int32_t q, std::int32_t given) {
    const Roots roots = WholeRoots(p, q);
    return given == roots.larger ? roots.smaller : roots.larger;
}

// p is widened before the negation, so that even the lowest 32-bit value has a negative that fits.
std::string SumAnswer(std::int32_t p, std::int32_t q) {
    return "x₁ + x₂ = " + Signed(-std::int64_t{p}) + "; x₁·x₂ = " + Signed(q);
}

std::string OtherAnswer(std::int32_t p, std::int32_t q, TaskGiven given) {
    const std::int64_t value = given.hidden == HiddenCoefficient::P ? p : q;
    return "x₂ = " + Signed(OtherRoot(p, q, given.root)) + "; " + Letter(given.hidden) + " = " +
           Signed(value);
}

std::string GuessAnswer(std::int32_t p, std::int32_t q) {
    const Roots roots = WholeRoots(p, q);
    return Signed(roots.smaller) + "; " + Signed(roots.larger);
}

SolutionStep Formula(std::string math) {
    return {Phrase::Formula, {std::move(math)}};
}

// The first step must use the coefficient the pupil can see. With p hidden, the product q gives x₂
// and the sum then gives p; with q hidden, the sum −p gives x₂ and the product then gives q. For p
// = −2, q = −35 and root 7 the second route reads 7 + x₂ = 2, x₂ = −5, then 7·(−5) = −35.
std::vector<SolutionStep> OtherSolution(std::int32_t p, std::int32_t q, TaskGiven given) {
    const std::int64_t root = given.root;
    const std::int64_t other = OtherRoot(p, q, given.root);
    const std::string answer = OtherAnswer(p, q, given);
    if (given.hidden == HiddenCoefficient::P)
        return {Formula("x₁·x₂ = q: " + Signed(root) + "·x₂ = " + Signed(q) +
                        ", x₂ = " + Signed(other)),
                Formula("x₁ + x₂ = −p: " + Signed(root) + " + " + Operand(other) + " = " +
                        Signed(root + other) + ", p = " + Signed(p)),
                {Phrase::Answer, {answer}}};
    return {Formula("x₁ + x₂ = −p: " + Signed(root) + " + x₂ = " + Signed(-std::int64_t{p}) +
                    ", x₂ = " + Signed(other)),
            Formula("x₁·x₂ = q: " + Signed(root) + "·" + Operand(other) + " = " +
                    Signed(root * other) + ", q = " + Signed(q)),
            {Phrase::Answer, {answer}}};
}

}  // namespace

std::int64_t TasksPerEquation(EquationKind kind) {
    // Two coefficients to hide times two roots to give.
    return kind == EquationKind::VietaOther ? 4 : 1;
}

TaskGiven DrawTaskGiven(EquationKind kind, std::int32_t p, std::int32_t q, RandomSource& random) {
    if (kind != EquationKind::VietaOther) return {};
    // Both draws are made even for a double root, so the seed advances equally for every
    // VietaOther task. Swapping or skipping a draw would change everything drawn afterwards from
    // the same source.
    const auto hidden = random.NextRandom(2) == 0 ? HiddenCoefficient::P : HiddenCoefficient::Q;
    const Roots roots = WholeRoots(p, q);
    const bool larger = random.NextRandom(2) == 0;
    return {hidden, static_cast<std::int32_t>(larger ? roots.larger : roots.smaller)};
}

std::int32_t TaskVariant(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given) {
    if (kind != EquationKind::VietaOther) return 0;
    // The root is worth 0 or 1 and the hidden coefficient 0 or 2, so the variants run from 0 (p
    // hidden, larger root) to 3 (q hidden, smaller root). A double root counts as the larger,
    // leaving 0 and 2.
    const std::int32_t smaller = given.root == WholeRoots(p, q).larger ? 0 : 1;
    return (given.hidden == HiddenCoefficient::P ? 0 : 2) + smaller;
}

bool GivenFits(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given) {
    if (kind != EquationKind::VietaOther) return given == TaskGiven{};
    if (given.hidden == HiddenCoefficient::None) return false;
    // Widened so that the square of a 32-bit root does not overflow. For p = −2, q = −35 the root
    // 7 gives 49 − 14 − 35 = 0 and fits.
    const std::int64_t x = given.root;
    return x * x + p * x + q == 0;
}

std::vector<std::string> TaskMath(EquationKind kind, std::int32_t p, std::int32_t q,
                                  TaskGiven given) {
    if (kind == EquationKind::VietaCompose) {
        const Roots roots = WholeRoots(p, q);
        return {Signed(roots.larger), Signed(roots.smaller)};
    }
    if (kind == EquationKind::VietaOther)
        return {EquationWithLetter(p, q, given.hidden), Signed(given.root), Letter(given.hidden)};
    return {Reduced(p, q)};
}

std::string TaskStatement(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given) {
    // The indexes below rest on the order in which TaskMath lists its parts; change the two
    // together.
    const std::vector<std::string> math = TaskMath(kind, p, q, given);
    if (kind == EquationKind::VietaCompose) return "x₁ = " + math[0] + ", x₂ = " + math[1];
    if (kind == EquationKind::VietaOther) return math[0] + ", x₁ = " + math[1];
    return math[0];
}

std::string TaskAnswer(EquationKind kind, std::int32_t p, std::int32_t q, TaskGiven given) {
    switch (kind) {
        case EquationKind::VietaCompose:
            return Reduced(p, q);
        case EquationKind::VietaOther:
            return OtherAnswer(p, q, given);
        case EquationKind::VietaGuess:
            return GuessAnswer(p, q);
        // Takes VietaSum, and any kind without a case of its own.
        default:
            return SumAnswer(p, q);
    }
}

std::vector<SolutionStep> TaskSolution(EquationKind kind, std::int32_t p, std::int32_t q,
                                       TaskGiven given) {
    const std::string answer = TaskAnswer(kind, p, q, given);
    switch (kind) {
        case EquationKind::VietaCompose:
            return {Formula("p = −(x₁ + x₂) = " + Signed(p) + ", q = x₁·x₂ = " + Signed(q) + ": " +
                            answer),
                    {Phrase::Answer, {answer}}};
        case EquationKind::VietaOther:
            return OtherSolution(p, q, given);
        case EquationKind::VietaGuess: {
            const Roots roots = WholeRoots(p, q);
            // The closing step is AnswerTwoRoots with the roots apart, not Answer with the joined
            // text, so the page can word the two roots itself.
            return {{Phrase::GuessedRoots,
                     {"x₁·x₂ = " + Signed(q) + ", x₁ + x₂ = " + Signed(-std::int64_t{p}),
                      Signed(roots.smaller), Signed(roots.larger)}},
                    {Phrase::AnswerTwoRoots, {Signed(roots.smaller), Signed(roots.larger)}}};
        }
        default:
            return {{Phrase::ByVieta,
                     {"x₁ + x₂ = −p = " + Signed(-std::int64_t{p}), "x₁·x₂ = q = " + Signed(q)}},
                    {Phrase::Answer, {answer}}};
    }
}
