#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "generator/exam_answer.h"
#include "generator/kind.h"
#include "generator/settings.h"
#include "os/language.h"
#include "sheet/answer_placement.h"
#include "sheet/card_style.h"
#include "sheet/set_limits.h"
#include "sheet/sheet_record.h"

// The sheets as compact UTF-8 JSON, keys in a fixed order, ending in "\n":
// {"sheets":[{"cards":[{"number":1,"rows":[{"a":-4,"b":-4,"c":3,"lead":"-4 x",
// "tail":"-4 x + 3 = 0","answer":"D = 64; ..."}, ...]}, ...]}, ...]}
// A sheet file is such a document holding exactly one sheet.
//
// What a file says of its sheets besides their rows, all that shapes their
// pages: the kind of equations, where the answers go, whether the cards
// carry the name line, and the set's line in the bottom margin. Each is
// written only when it is not the main window's, so that a file of its
// sheets reads as it always did: {"kind":"roots","answers":"solutions",
// "nameLine":true,"mark":"Комплект 0, ...","sheets":[...]}.
struct SheetFileLook {
    EquationKind kind = EquationKind::All;
    AnswerPlacement answers = AnswerPlacement::Beside;
    bool nameLine = false;
    QString mark;  // empty: no line
    CardStyle style{};
    Language language = Language::Russian;  // "lang": its code, when not Russian
    std::vector<EquationKind> mix{};        // the kinds in turn, in "kinds" instead of "kind"
    ExamAnswer exam = ExamAnswer::None;     // "exam": the one number the answers give

    friend bool operator==(const SheetFileLook&, const SheetFileLook&) = default;
};
QByteArray SheetsToJson(std::span<const SheetRecord> sheets, SheetFileLook look = {});

// The same document piece by piece, for runs too long to hold at once: the
// pieces returned, in order, concatenate to SheetsToJson of the same sheets.
class SheetsJsonWriter {
  public:
    explicit SheetsJsonWriter(SheetFileLook look = {}) : look_(look) {}
    QByteArray Append(const SheetRecord& sheet);
    // The closing text; the writer can then start a new document.
    QByteArray Finish();

  private:
    SheetFileLook look_;
    bool started_ = false;
};

// What a loaded sheet file may hold. Anything else comes from a damaged or
// foreign file and is refused rather than printed.
namespace sheet_file_limits {
inline constexpr qsizetype kMaxFileBytes = 1024 * 1024;
inline constexpr int kMaxSetSheets = set_limits::kMaxSheets;
// That many sheets of the widest ranges take about 2.3 MB.
inline constexpr qsizetype kMaxSetFileBytes = 3 * 1024 * 1024;
inline constexpr int kCardNumberMin = 1;
inline constexpr int kCardNumberMax = 1000000;
// Every coefficient any setting can draw: lower + [0, 2 * upper - 1].
inline constexpr int kCoefficientMin = settings_limits::kLowerMin;
inline constexpr int kCoefficientMax =
    settings_limits::kLowerMax + 2 * settings_limits::kUpperMax - 1;
inline constexpr qsizetype kMaxTextLength = 200;  // in characters (code points)
// Far beyond any root of an equation the ranges give.
inline constexpr int kGivenRootMax = 1000;
// The longest line a set makes is 140 characters; a longer one would run off
// the page's edge.
inline constexpr qsizetype kMaxMarkLength = 240;
}  // namespace sheet_file_limits

// Either a sheet or, when there is none, a one-sentence Russian message
// naming the first problem found.
struct SheetFileResult {
    std::optional<SheetRecord> sheet;
    QString error;
};

// Treats the bytes as untrusted: only a document of exactly one sheet of four
// cards of five rows, with exactly the keys above and values in range, gives
// a sheet. Keys may come in any order; an unknown key is refused.
SheetFileResult ParseSheetFile(const QByteArray& bytes);

// Reads at most one byte past the size limit, so a huge file is refused
// without being read whole.
SheetFileResult LoadSheetFile(const QString& path);

// The same for a class set's file: 1 to kMaxSetSheets sheets, each read as
// the one sheet of a sheet file is; the first problem names its sheet.
struct SheetSetFileResult {
    std::vector<SheetRecord> sheets;  // empty when refused
    QString error;
    SheetFileLook look;
};
SheetSetFileResult ParseSheetSetFile(const QByteArray& bytes);
SheetSetFileResult LoadSheetSetFile(const QString& path);
