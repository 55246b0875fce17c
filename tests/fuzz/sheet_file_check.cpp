#include <QImage>
#include <QPainter>
#include <QString>

#include "fuzz_checks.h"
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
    if (text.toUcs4().size() > limits::kMaxTextLength) return std::string(what) + " too long";
    if (HasControl(text)) return std::string(what) + " holds a control character";
    return {};
}

std::string CheckValues(const SheetRecord& sheet) {
    for (const CardRecord& card : sheet.cards) {
        if (card.number < limits::kCardNumberMin || card.number > limits::kCardNumberMax)
            return "card number out of range: " + std::to_string(card.number);
        for (const RowRecord& row : card.rows) {
            for (const int v : {row.a, row.b, row.c})
                if (v < limits::kCoefficientMin || v > limits::kCoefficientMax)
                    return "coefficient out of range: " + std::to_string(v);
            if (row.a == 0) return "coefficient a is 0";
            for (const auto& [text, what] :
                 {std::pair{&row.lead, "lead"}, {&row.tail, "tail"}, {&row.answer, "answer"}})
                if (std::string problem = CheckText(*text, what); !problem.empty()) return problem;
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
    QImage page(shown.PageSize() / 4, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        painter.scale(0.25, 0.25);
        PaintSheet(painter, shown, PageAids::None);
    }

    // Saving it again gives a file that loads as the same sheet.
    const QByteArray saved = SheetsToJson({&sheet, 1});
    const SheetFileResult again = ParseSheetFile(saved);
    if (!again.sheet) return "the saved sheet is refused: " + again.error.toStdString();
    if (!(*again.sheet == sheet)) return "the saved sheet loads differently";
    return {};
}
