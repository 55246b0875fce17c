#include "generator/no_repeat.h"

void NoRepeatRule::BeforeRow() {
    if (UsedCount() < formsAdmitted_) return;
    used_.clear();
    if (formsAdmitted_ >= kRowsOnSheet) used_.insert(sheetForms_.begin(), sheetForms_.end());
}

bool NoRepeatRule::Take(std::int32_t a, std::int32_t b, std::int32_t c) {
    const NormalForm form = NormalFormOf(a, b, c);
    if (!used_.insert(form).second) return false;
    sheetForms_.push_back(form);
    return true;
}
