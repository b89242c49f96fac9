#pragma once
// The show's colours as the forms keep them (0x00BBGGRR, as the settings store them).
#include <cstdint>

namespace ShowColors {
constexpr std::int32_t Red = 255;
constexpr std::int32_t Yellow = 65535;
constexpr std::int32_t White = 16777215;
} // namespace ShowColors
