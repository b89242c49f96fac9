#pragma once
// Report lengths from a HID report descriptor, counted the way the transceiver's reports are
// laid out: the longest report of each kind in whole bytes, plus one byte for the report id,
// which is there (as 0) even when the device does not number its reports. A kind the device
// does not have gives 0.
#include <cstdint>
#include <optional>
#include <span>

struct ReportLengths {
    int input = 0;
    int output = 0;
    // Whether reports carry a report id byte of their own on the wire; when not, a reader
    // has to put the 0 in front itself.
    bool numbered = false;
};

// Nothing for a descriptor that ends inside an item or pops more state than it pushed.
std::optional<ReportLengths> ParseReportDescriptor(std::span<const std::uint8_t> descriptor);
