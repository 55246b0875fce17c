#pragma once

#include <cstdint>

// The settings in effect for the whole run. A coefficient is drawn as
// lower + [0, 2 * upper - 1], so the upper setting is a width, not a bound.
struct GeneratorSettings {
    // In effect at start and after "По умолчанию"; the windows and the
    // command line take them from here.
    static constexpr std::int32_t kDefaultLower = -10;
    static constexpr std::int32_t kDefaultUpper = 10;
    static constexpr std::int32_t kDefaultFirstCard = 1;

    std::int32_t CardCounter =
        kDefaultFirstCard - 1;  // the last card issued; the next is CardCounter + 1
    std::int32_t AMin = kDefaultLower;
    std::int32_t AMax = kDefaultUpper;
    std::int32_t BMin = kDefaultLower;
    std::int32_t BMax = kDefaultUpper;
    std::int32_t CMin = kDefaultLower;
    std::int32_t CMax = kDefaultUpper;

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
