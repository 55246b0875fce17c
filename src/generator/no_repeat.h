#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "generator/kind.h"
#include "generator/normal_form.h"

struct KindPool;

// The rows of one sheet: four cards of five.
inline constexpr std::int64_t kRowsOnSheet = 20;

// The bookkeeping of a set without repeated equations. The set keeps the
// normal forms it has used; a draw whose form is used is refused. Before a
// row, once every form the ranges admit is used, the list starts afresh: it
// keeps the rows already on the current sheet when the ranges admit at
// least 20 forms (a sheet's worth, so one is always left), nothing
// otherwise. So no equation comes twice on a sheet whenever the ranges allow
// it, none twice in the set until the ranges are used up, and the draw ends.
// A kind with several rules (Roots, one per target) keeps a list for each
// rule, and each follows this on its own. For a kind of tasks, a task is
// its equation and its variant (see TaskVariant): one equation makes
// several tasks of VietaOther.
class NoRepeatRule {
  public:
    // One list, for kind All; formsAdmitted: CountNormalForms of the ranges, at least 1.
    explicit NoRepeatRule(std::int64_t formsAdmitted);
    // A list for each rule of the pool's kind; none of them may be empty.
    explicit NoRepeatRule(const KindPool& pool);

    EquationKind Kind() const { return kind_; }

    void StartSheet();
    // Before a row that follows the rule.
    void BeforeRow(RowRule rule = {});
    // Takes the equation when its form is unused in the rule's list; false
    // leaves everything as it was.
    bool Take(std::int32_t a, std::int32_t b, std::int32_t c, RowRule rule = {},
              std::int32_t variant = 0);

  private:
    struct Task {
        NormalForm form;
        std::int32_t variant;

        friend bool operator==(const Task&, const Task&) = default;
    };
    struct TaskHash {
        std::size_t operator()(const Task& t) const noexcept {
            return std::hash<NormalForm>{}(t.form) * 31 + static_cast<std::size_t>(t.variant);
        }
    };
    struct List {
        std::int64_t formsAdmitted;
        std::unordered_set<Task, TaskHash> used;
        std::vector<Task> sheetForms;
    };
    List& ListOf(RowRule rule) { return lists_[RuleIndex(rule)]; }

    EquationKind kind_;
    std::vector<List> lists_;
};
