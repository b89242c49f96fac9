#pragma once
// The display mode last read or set by the display-mode routines: only the four
// fields the game looks at.
#include <cstdint>

struct DeviceMode {
    static constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
    static constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;
    static constexpr std::uint32_t DM_DISPLAYFREQUENCY = 0x00400000;

    std::uint32_t dmFields = 0;
    std::int32_t dmPelsWidth = 0;
    std::int32_t dmPelsHeight = 0;
    std::int32_t dmDisplayFrequency = 0;
};
