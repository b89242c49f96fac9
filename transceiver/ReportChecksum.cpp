/*
 * Folds the bytes after the report id together: 0, 0x12, 0x34 with Count 2 gives 0x26.
 */
#include "transceiver/ReportChecksum.h"

#include <algorithm>

std::uint8_t ReportChecksum(int Count, std::span<const std::uint8_t> Data)
{
    const int last = std::min<int>(Count, static_cast<int>(Data.size()) - 1);
    std::uint8_t sum = 0;
    for (int i = 1; i <= last; ++i)
        sum ^= Data[i];
    return sum;
}
