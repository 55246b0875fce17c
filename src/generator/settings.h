#pragma once

#include <cstdint>

// The settings in effect for the whole run. A coefficient is drawn as
// lower + [0, 2 * upper - 1], so the upper setting is a width, not a bound.
struct GeneratorSettings {
    std::int32_t CardCounter = 0;  // the last card issued; the next is CardCounter + 1
    std::int32_t AMin = -10;
    std::int32_t AMax = 10;
    std::int32_t BMin = -10;
    std::int32_t BMax = 10;
    std::int32_t CMin = -10;
    std::int32_t CMax = 10;

    void ResetToDefaults() { *this = GeneratorSettings{}; }

    // Takes the next card number, advancing the counter.
    std::int32_t TakeCardNumber() { return ++CardCounter; }

    friend bool operator==(const GeneratorSettings&, const GeneratorSettings&) = default;
};

// What the settings dialog and the command line allow.
namespace settings_limits {
inline constexpr std::int32_t kLowerMin = -30;
inline constexpr std::int32_t kLowerMax = 0;
inline constexpr std::int32_t kUpperMin = 0;
inline constexpr std::int32_t kUpperMax = 30;
inline constexpr std::int32_t kFirstCardMin = 1;
inline constexpr std::int32_t kFirstCardMax = 1000;
}  // namespace settings_limits
