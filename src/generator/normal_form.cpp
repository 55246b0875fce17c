#include "generator/normal_form.h"

#include <numeric>
#include <unordered_set>

#include "generator/pool.h"

NormalForm NormalFormOf(std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int32_t divisor = std::gcd(std::gcd(a, b), c);
    if (a < 0) divisor = -divisor;
    return {a / divisor, b / divisor, c / divisor};
}

std::int64_t CountNormalForms(const GeneratorSettings& settings) {
    const DrawRange ra = DrawRangeOf(settings.AMin, settings.AMax);
    const DrawRange rb = DrawRangeOf(settings.BMin, settings.BMax);
    const DrawRange rc = DrawRangeOf(settings.CMin, settings.CMax);
    std::unordered_set<NormalForm> forms;
    for (std::int32_t a = ra.first; a <= ra.last; ++a)
        for (std::int32_t b = rb.first; b <= rb.last; ++b)
            for (std::int32_t c = rc.first; c <= rc.last; ++c)
                if (TripleAcceptable(a, b, c)) forms.insert(NormalFormOf(a, b, c));
    return static_cast<std::int64_t>(forms.size());
}
