// Worked solutions as the key prints them: one example of every route.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "generator/solution.h"
#include "sheet/solution_text.h"

using namespace Qt::StringLiterals;

namespace {

// Turns coefficients into one line of text and compares it with a fixed expected text.
// WorkedSolution yields the steps, SolutionStepText sets each of them, and the joined line is held
// against the table in the test below. The kind chooses the route together with the numbers: −4,
// −4, 3 goes through D for All and through D₁ for EvenB.
QString Printed(int a, int b, int c, EquationKind kind) {
    QStringList steps;
    // The comma is the decimal sign the expected texts carry, as in −1,5.
    for (const SolutionStep& step : WorkedSolution(a, b, c, kind, ","))
        steps.push_back(SolutionStepText(step));
    return steps.join(u"; "_s);
}

}  // namespace

// x₁ and x₂ stand in the order the route finds them, the answer in ascending order: for 1, −6, 8
// the roots come as 3 + 1 = 4 and 3 − 1 = 2, yet the answer reads 2; 4.
TEST(SolutionText, OneExampleOfEveryRoute) {
    // A text split over two source lines is one literal: the second half takes the u of the first,
    // and _s applies to the whole.
    const struct {
        const char* route;
        int a, b, c;
        EquationKind kind;
        QString printed;
    } cases[] = {
        {"D, solved as it stands for a < 0", -4, -4, 3, EquationKind::All,
         u"D = b² − 4ac = (−4)² − 4·(−4)·3 = 64, √D = 8; x₁,₂ = (−b ± √D)/(2a) = (4 ± 8)/(−8); "
         "x₁ = −1,5; x₂ = 0,5; Ответ: −1,5; 0,5."_s},
        {"D = 0, a fraction reduced before a decimal root", -4, 4, -1, EquationKind::Roots,
         u"D = b² − 4ac = 4² − 4·(−4)·(−1) = 0; D = 0, уравнение имеет один корень: "
         "x = −b/(2a) = −4/(−8) = 1/2 = 0,5; Ответ: 0,5."_s},
        {"D = 0, a whole root", 1, -4, 4, EquationKind::Roots,
         u"D = b² − 4ac = (−4)² − 4·1·4 = 0; D = 0, уравнение имеет один корень: "
         "x = −b/(2a) = 4/2 = 2; Ответ: 2."_s},
        {"D < 0", 2, 3, 5, EquationKind::Roots,
         u"D = b² − 4ac = 3² − 4·2·5 = −31; D < 0, корней нет; Ответ: корней нет."_s},
        {"D also for c = 0 when counting roots", -1, 3, 0, EquationKind::Roots,
         u"D = b² − 4ac = 3² − 4·(−1)·0 = 9, √D = 3; x₁,₂ = (−b ± √D)/(2a) = (−3 ± 3)/(−2); "
         "x₁ = 0; x₂ = 3; Ответ: 0; 3."_s},
        {"c = 0, x out of the brackets", -4, 2, 0, EquationKind::All,
         u"x(−4x + 2) = 0; x = 0 или −4x + 2 = 0; x₁ = 0; x₂ = 0,5; Ответ: 0; 0,5."_s},
        {"c = 0, the zero root second", 1, -5, 0, EquationKind::Incomplete,
         u"x(x − 5) = 0; x = 0 или x − 5 = 0; x₁ = 5; x₂ = 0; Ответ: 0; 5."_s},
        {"b = 0, −c/a > 0", 4, 0, -9, EquationKind::Incomplete,
         u"x² = −c/a = −(−9)/4 = 9/4; x = ±√(9/4) = ±1,5; Ответ: −1,5; 1,5."_s},
        {"b = 0, −c/a < 0", 2, 0, 8, EquationKind::Incomplete,
         u"x² = −c/a = −8/2 = −4; x² < 0, корней нет; Ответ: корней нет."_s},
        {"b = 0, the value not written twice", 7, 0, 1, EquationKind::Incomplete,
         u"x² = −c/a = −1/7; x² < 0, корней нет; Ответ: корней нет."_s},
        {"b = 0, the division by 1 dropped", 1, 0, -9, EquationKind::All,
         u"x² = −c/a = −(−9) = 9; x = ±√9 = ±3; Ответ: −3; 3."_s},
        {"even b through D₁", -4, -4, 3, EquationKind::EvenB,
         u"k = b/2 = −2; D₁ = k² − ac = (−2)² − (−4)·3 = 16, √D₁ = 4; "
         "x₁,₂ = (−k ± √D₁)/a = (2 ± 4)/(−4); x₁ = −1,5; x₂ = 0,5; Ответ: −1,5; 0,5."_s},
        {"even b, the division by 1 dropped", 1, -6, 8, EquationKind::EvenB,
         u"k = b/2 = −3; D₁ = k² − ac = (−3)² − 1·8 = 1, √D₁ = 1; x₁,₂ = (−k ± √D₁)/a = 3 ± 1; "
         "x₁ = 4; x₂ = 2; Ответ: 2; 4."_s},
    };
    // Compared as UTF-8 std::strings, which GoogleTest prints readably on a mismatch. EXPECT lets
    // the remaining rows run, and the route names the row that failed.
    for (const auto& row : cases)
        EXPECT_EQ(Printed(row.a, row.b, row.c, row.kind).toStdString(), row.printed.toStdString())
            << row.route;
}
