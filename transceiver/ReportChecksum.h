#pragma once
// The check byte of the framed transceiver reports, in both directions.
#include <cstdint>
#include <span>

// Exclusive-or of Data[1] .. Data[Count]; 0 when Count is below 1. The report id at index 0
// never takes part. Indices past the end of Data are not read.
std::uint8_t ReportChecksum(int Count, std::span<const std::uint8_t> Data);
