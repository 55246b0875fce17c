#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "generator/normal_form.h"

// The bookkeeping of a set without repeated equations. The set keeps the
// normal forms it has used; a draw whose form is used is refused. Before a
// row, once every form the ranges admit is used, the list starts afresh: it
// keeps the rows already on the current sheet when the ranges admit at
// least 20 forms (a sheet's worth, so one is always left), nothing
// otherwise. So no equation comes twice on a sheet whenever the ranges allow
// it, none twice in the set until the ranges are used up, and the draw ends.
class NoRepeatRule {
  public:
    // formsAdmitted: CountNormalForms of the ranges, at least 1.
    explicit NoRepeatRule(std::int64_t formsAdmitted) : formsAdmitted_(formsAdmitted) {}

    void StartSheet() { sheetForms_.clear(); }
    void BeforeRow();
    // Takes the equation when its form is unused; false leaves everything as it was.
    bool Take(std::int32_t a, std::int32_t b, std::int32_t c);

    std::int64_t UsedCount() const { return static_cast<std::int64_t>(used_.size()); }

  private:
    static constexpr std::int64_t kRowsOnSheet = 20;

    std::int64_t formsAdmitted_;
    std::unordered_set<NormalForm> used_;
    std::vector<NormalForm> sheetForms_;
};
