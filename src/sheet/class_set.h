#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "generator/exam_answer.h"
#include "generator/kind.h"
#include "generator/settings.h"
#include "os/language.h"
#include "sheet/answer_placement.h"
#include "sheet/card_style.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_record.h"

namespace class_set_limits {
inline constexpr int kWindowSheetsMax = 100;
inline constexpr std::int32_t kSetNumberMax = 999999;
}  // namespace class_set_limits

// What makes a set besides the coefficient ranges and the first card.
struct SetChoices {
    // The random source starts here; 0 gives the sheets the presses of
    // "Создать карточки" give after a fresh start.
    std::int32_t setNumber = 0;
    EquationKind kind = EquationKind::All;
    // Two to kMaxMixedKinds different kinds the rows of every card take in
    // turn (kind is then the first); empty: every row of kind.
    std::vector<EquationKind> mix{};
    bool noRepeat = false;
    AnswerPlacement answers = AnswerPlacement::Beside;
    // «Фамилия, имя ____» and «Класс ____» on every card, in its answer strip:
    // only where the strip is the student's, not the answers'.
    bool nameLine = false;
    CardStyle style{};  // how the cards are set; it changes no equation
    // One number for an answer, as an exam asks, for kinds whose rows all
    // have two roots.
    ExamAnswer exam = ExamAnswer::None;

    // Pages that differ from the presses' carry the line that makes them again.
    bool Marked() const {
        return setNumber != 0 || noRepeat || nameLine || kind != EquationKind::All || !mix.empty();
    }

    friend bool operator==(const SetChoices&, const SetChoices&) = default;
};

struct ClassSetRequest {
    GeneratorSettings settings;  // the ranges; CardCounter + 1 is the first card
    int sheets = 1;
    SetChoices choices;
    Language language = Language::Russian;  // of the pages' words
};

// Pages to print as data: a set's sheets in order and how they are shown.
// One sheet is a set of one; no sheets at all is the blank sheet the main
// window shows before its first fill.
struct ClassSet {
    std::vector<SheetRecord> sheets;
    EquationKind kind = EquationKind::All;  // what its rows are and its key solves
    EquationKind RowKind(std::size_t row) const { return KindOfRow(kind, mix, row); }
    // Its mix, or its one kind.
    std::vector<EquationKind> Kinds() const {
        return mix.empty() ? std::vector<EquationKind>{kind} : mix;
    }
    AnswerPlacement answers = AnswerPlacement::Beside;
    bool nameLine = false;
    // The name line is drawn only where the answer strip is the student's.
    bool NameLineShown() const { return nameLine && answers != AnswerPlacement::Beside; }
    // Key pages follow the sheets when the answers are separate.
    bool HasKey() const { return answers != AnswerPlacement::Beside && !sheets.empty(); }
    // "Комплект 17, без повторов, A от −10 до 9, ..." on every page; empty: no line.
    QString mark;
    CardStyle style{};  // how its cards are set
    // The words of its pages and files; the answers are written in it.
    Language language = Language::Russian;
    std::vector<EquationKind> mix{};     // the kinds in turn, as SetChoices has them
    ExamAnswer exam = ExamAnswer::None;  // what its answers give

    friend bool operator==(const ClassSet&, const ClassSet&) = default;
};

// What the set's file says of it besides its sheets: all that shapes its pages.
inline SheetFileLook LookOf(const ClassSet& set) {
    return {set.kind,  set.answers,  set.nameLine, set.mark,
            set.style, set.language, set.mix,      set.exam};
}

// Whether any row of the set is a task in sentences.
bool HasTasks(EquationKind kind, std::span<const EquationKind> mix = {});
// The classic card sets an equation around its fixed exponent: one not in
// standard form would run past its card's line there, and a task's
// sentences have no room at all. Such sets are set as the textbook sets
// them, whatever look was asked.
bool NeedsTextbookLook(EquationKind kind, std::span<const EquationKind> mix = {});
// The style the set's cards take for its kinds.
CardStyle StyleFor(EquationKind kind, std::span<const EquationKind> mix, CardStyle asked);

// The first of the kinds whose rows give no exam's number: they may have
// no root, or are tasks with answers of their own; none when every kind
// answers it.
std::optional<EquationKind> NotExamAnswerable(std::span<const EquationKind> kinds);

// The kinds of the set's rows: its mix, or its one kind.
std::vector<EquationKind> KindsOf(const SetChoices& choices);
// "even-b": how the command line and the files name a kind.
QString OptionName(EquationKind kind);

// Makes the set afresh from the request alone; none when the ranges admit
// no equation of its kind (see EmptyRuleOf).
std::optional<ClassSet> MakeClassSet(const ClassSetRequest& request,
                                     std::string_view decimalSeparator);

// The rule of the request's kinds that the ranges admit nothing of, if any.
std::optional<RowRule> EmptyRuleOf(const ClassSetRequest& request);

// What makes the same pages again, less the page's own place, in the language.
QString SetMark(const GeneratorSettings& settings, const SetChoices& choices,
                Language language = Language::Russian);
