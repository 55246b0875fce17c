/*
 * Keeps, for each rule, the tasks used so far and those on the current sheet. A caller runs
 * StartSheet for each sheet, BeforeRow for each row, then Take until it accepts a draw.
 */
#include "generator/no_repeat.h"

#include "generator/pool.h"

NoRepeatRule::NoRepeatRule(std::int64_t formsAdmitted)
    : kind_(EquationKind::All), lists_{{formsAdmitted, {}, {}}} {}

NoRepeatRule::NoRepeatRule(const KindPool& pool) : kind_(pool.kind) {
    // Pushed in the order of RulesOf, which lets ListOf index by RuleIndex.
    for (const Admitted& admitted : pool.admitted) lists_.push_back({admitted.equations, {}, {}});
}

void NoRepeatRule::StartSheet() {
    for (List& list : lists_) list.sheetForms.clear();
}

void NoRepeatRule::BeforeRow(RowRule rule) {
    List& list = ListOf(rule);
    if (static_cast<std::int64_t>(list.used.size()) < list.formsAdmitted) return;
    list.used.clear();
    if (list.formsAdmitted >= kRowsOnSheet)
        list.used.insert(list.sheetForms.begin(), list.sheetForms.end());
}

bool NoRepeatRule::Take(std::int32_t a, std::int32_t b, std::int32_t c, RowRule rule,
                        std::int32_t variant) {
    List& list = ListOf(rule);
    const Task form{NormalFormOf(a, b, c), variant};
    // A failed insert returns before sheetForms grows, so that list holds accepted rows only.
    if (!list.used.insert(form).second) return false;
    list.sheetForms.push_back(form);
    return true;
}
