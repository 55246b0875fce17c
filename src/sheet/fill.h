#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "generator/equation.h"
#include "generator/exam_answer.h"
#include "generator/kind.h"
#include "generator/no_repeat.h"
#include "generator/pool.h"
#include "generator/random_source.h"
#include "generator/settings.h"
#include "os/language.h"
#include "sheet/empty_pool_message.h"  // what is said when a fill is refused
#include "sheet/sheet_record.h"

// Lead and tail texts made once per coefficient value: sheet after sheet
// the same few recur.
class TermTexts {
  public:
    QString Lead(std::int32_t a);
    QString Tail(std::int32_t b, std::int32_t c);

  private:
    // Every value any setting can draw, -30 .. 59; others are formatted each time.
    static constexpr std::int32_t kFirst = settings_limits::kLowerMin;
    static constexpr std::int32_t kCount =
        settings_limits::kLowerMax + 2 * settings_limits::kUpperMax - kFirst;
    static bool Cached(std::int32_t v) { return v >= kFirst && v < kFirst + kCount; }

    // Made with the first sheet filled: a start that fills none holds none.
    std::vector<QString> leads_;
    std::vector<QString> tails_;
};

// The draw state a run keeps from sheet to sheet.
struct DrawState {
    RandomSource random;
    Equation equation;
    TermTexts texts;
    // What the bounds last counted admit of the kind last asked; they seldom change.
    struct PoolCount {
        GeneratorSettings bounds;
        KindPool pool;
    };
    std::optional<PoolCount> pool;  // none counted yet
};

// What the settings' bounds admit of the kind (see CountKind), counted once
// for as long as the bounds and the kind stay.
const KindPool& PoolOf(const GeneratorSettings& settings, EquationKind kind, DrawState& draw);

// A kind the rows take, and the no-repeat rule of its equations, if any.
struct RowKind {
    EquationKind kind;
    NoRepeatRule* noRepeat;
};

// Numbers the four cards and fills them, row r of every card with an
// equation of kinds[r % kinds.size()], as FillSheet fills a sheet of one
// kind. Every kind must admit an equation of the settings (see PoolOf) and
// each rule be made for its kind: else it would draw forever.
// With an exam's answer each row answers its one number ("-1,5").
SheetRecord FillRows(GeneratorSettings& settings, DrawState& draw,
                     std::string_view decimalSeparator, std::span<const RowKind> kinds,
                     Language language = Language::Russian, ExamAnswer exam = ExamAnswer::None);

// Numbers the four cards from the card counter and fills the twenty rows with
// equations of the kind and their answers. Kind All draws as the main window
// always has; every other kind draws one triple an attempt and takes the
// first its row's rule admits. Settings under which a rule of the kind admits
// nothing would draw forever: then nothing changes and there is no sheet, as
// there is none for a no-repeat rule made for another kind. With a no-repeat
// rule an admitted equation whose form is used is drawn again. The answers
// are written in the language.
std::optional<SheetRecord> FillSheet(GeneratorSettings& settings, DrawState& draw,
                                     std::string_view decimalSeparator,
                                     NoRepeatRule* noRepeat = nullptr,
                                     EquationKind kind = EquationKind::All,
                                     Language language = Language::Russian);
