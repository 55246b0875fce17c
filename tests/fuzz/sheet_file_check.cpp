/*
 * Judges how the sheet parser treats arbitrary bytes, returning the first problem found or an
 * empty string when there is none. A refusal has only its message checked. An accepted sheet has
 * its numbers and texts checked, is then shown and painted, and last is saved and parsed again.
 * Values come first, so a wrong number or text is reported as such before anything is drawn from
 * it.
 */
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

#include "fuzz_checks.h"
#include "generator/equation.h"
#include "generator/pool.h"
#include "generator/texts.h"
#include "sheet/answer_text.h"
#include "sheet/card_sheet.h"
#include "sheet/renderer.h"
#include "sheet/sheet_file.h"

namespace {

namespace limits = sheet_file_limits;

bool HasControl(const QString& text) {
    for (const QChar ch : text)
        if (ch.category() == QChar::Other_Control) return true;
    return false;
}

std::string CheckText(const QString& text, const char* what) {
    // Length is counted in code points, so a character outside the basic plane, which takes two
    // units in a QString, counts once.
    if (text.toUcs4().size() > limits::kMaxTextLength) return std::string(what) + " too long";
    if (HasControl(text)) return std::string(what) + " holds a control character";
    return {};
}

// An accepted row is one the program writes: two real roots, whole or
// halves, and exactly its texts for A, B, C, with the one separator of the
// file (null until an answer shows one).
std::string CheckRowTexts(const RowRecord& row, char& separator) {
    // A discriminant of 0 is refused too: a double root is not two roots.
    if (Discriminant(row.a, row.b, row.c) <= 0)
        return "accepted an equation without two real roots";
    if (!TripleAcceptable(row.a, row.b, row.c))
        return "accepted roots that are neither whole nor halves";
    const RowTexts point = RowTextsOf(EquationKind::All, row.a, row.b, row.c, ".");
    if (row.lead != point.lead) return "lead is not the program's";
    if (row.tail != point.tail) return "tail is not the program's";
    const QString& answer = row.answer;
    const QString comma = AnswerText(EquationKind::All, row.a, row.b, row.c, ",");
    if (answer != point.answer && answer != comma) return "answer is not the program's";
    // With two whole roots both spellings are the same, so the row says nothing about the
    // separator and leaves it as it was. With 2, -1, -3 the roots are 1.5 and -1, the spellings
    // differ, and the row settles which one the file uses.
    if (point.answer == comma) return {};
    const char used = answer == point.answer ? '.' : ',';
    if (separator != 0 && separator != used) return "two decimal separators in one file";
    separator = used;
    return {};
}

std::string CheckValues(const SheetRecord& sheet) {
    // One variable serves the rows of every card, so a point on one card and a comma on another
    // are caught.
    char separator = 0;
    for (const CardRecord& card : sheet.cards) {
        if (card.number < limits::kCardNumberMin || card.number > limits::kCardNumberMax)
            return "card number out of range: " + std::to_string(card.number);
        for (const RowRecord& row : card.rows) {
            // The range is checked ahead of CheckRowTexts, so the arithmetic there works on
            // bounded coefficients.
            for (const int v : {row.a, row.b, row.c})
                if (v < limits::kCoefficientMin || v > limits::kCoefficientMax)
                    return "coefficient out of range: " + std::to_string(v);
            if (row.a == 0) return "coefficient a is 0";
            for (const auto& [text, what] :
                 {std::pair{&row.lead, "lead"}, {&row.tail, "tail"}, {&row.answer, "answer"}})
                if (std::string problem = CheckText(*text, what); !problem.empty()) return problem;
            if (std::string problem = CheckRowTexts(row, separator); !problem.empty())
                return problem;
        }
    }
    return {};
}

}  // namespace

std::string CheckSheetFile(const QByteArray& bytes) {
    const SheetFileResult result = ParseSheetFile(bytes);
    if (!result.sheet) {
        // A message for the teacher: one sentence, nothing that breaks its line.
        if (result.error.isEmpty()) return "refused without a message";
        if (HasControl(result.error)) return "message holds a control character";
        if (!result.error.endsWith(u'.')) return "message does not end with a full stop";
        return {};
    }
    if (!result.error.isEmpty()) return "a sheet and a message at once";
    const SheetRecord& sheet = *result.sheet;
    if (std::string problem = CheckValues(sheet); !problem.empty()) return problem;

    // What "Load Report" does next: show the sheet and paint the page.
    CardSheet shown;
    shown.Show(sheet);
    if (!(shown.Record() == sheet)) return "the shown sheet differs from the loaded one";
    // No pixel is compared: painting only has to run to its end, and a quarter of the size,
    // matched by the painter's scale, keeps each input cheap.
    QImage page(shown.PageSize() / 4, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        painter.scale(0.25, 0.25);
        PaintSheet(painter, shown, PageAids::None);
    }

    // Saving it again gives a file that loads as the same sheet.
    const QByteArray saved = SheetsToJson({&sheet, 1});
    // Comparing the records instead of the bytes lets the input differ from the saved file in
    // layout, as long as both mean the same sheet.
    const SheetFileResult again = ParseSheetFile(saved);
    if (!again.sheet) return "the saved sheet is refused: " + again.error.toStdString();
    if (!(*again.sheet == sheet)) return "the saved sheet loads differently";
    return {};
}
