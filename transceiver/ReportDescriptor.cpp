/*
 * Walks a HID report descriptor item by item to learn the longest input and output report. Global
 * items update a running state, and an Input or Output item adds its bits, as that state describes
 * them, to the total of the current report id. A descriptor that breaks off inside an item, or
 * pops more than it pushed, gives no result at all.
 */
#include "transceiver/ReportDescriptor.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {
enum ItemType { Main = 0, Global = 1, Local = 2 };

enum MainTag { InputTag = 0x8, OutputTag = 0x9 };

enum GlobalTag { ReportSizeTag = 0x7, ReportIdTag = 0x8, ReportCountTag = 0x9, PushTag = 0xA, PopTag = 0xB };

constexpr std::uint8_t kLongItemPrefix = 0xFE;

// The values that Push saves and Pop brings back together; they stay in force from one Main item
// to the next until changed.
struct GlobalState {
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

// Rounds bits up to whole bytes and adds one for the id: 12 bits take 2 bytes, so the length is 3.
// No report at all gives 0, and the result is capped at 65536 so that it fits an int.
int LongestReport(const std::map<std::uint32_t, std::uint64_t>& bitsById)
{
    std::uint64_t longest = 0;
    for (const auto& [id, bits] : bitsById)
        longest = std::max(longest, (bits + 7) / 8);
    return bitsById.empty() ? 0 : static_cast<int>(std::min<std::uint64_t>(longest + 1, 1 << 16));
}
} // namespace

std::optional<ReportLengths> ParseReportDescriptor(std::span<const std::uint8_t> descriptor)
{
    GlobalState state;
    std::vector<GlobalState> pushed;
    std::map<std::uint32_t, std::uint64_t> inputBits;
    std::map<std::uint32_t, std::uint64_t> outputBits;
    bool numbered = false;

    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        if (prefix == kLongItemPrefix) {
            // 0xFE, data size, long tag, data: nothing in it concerns report lengths.
            if (at + 2 >= descriptor.size())
                return std::nullopt;
            at += 3 + descriptor[at + 1];
            if (at > descriptor.size())
                return std::nullopt;
            continue;
        }
        static constexpr std::size_t kDataSizes[] = { 0, 1, 2, 4 };
        // The low two bits are a size code, not a count: code 3 means four bytes.
        const std::size_t dataSize = kDataSizes[prefix & 0x3];
        if (at + 1 + dataSize > descriptor.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < dataSize; ++i)
            value |= static_cast<std::uint32_t>(descriptor[at + 1 + i]) << (8 * i);
        // As an example, 0x75 0x08 has one data byte, type 1 (Global) and tag 7, which sets the
        // report size to 8.
        const int type = (prefix >> 2) & 0x3;
        const int tag = prefix >> 4;
        at += 1 + dataSize;

        if (type == Global) {
            switch (tag) {
            case ReportSizeTag:
                state.reportSize = value;
                break;
            case ReportCountTag:
                state.reportCount = value;
                break;
            case ReportIdTag:
                state.reportId = value;
                // Stays set for the whole descriptor once an id has been seen.
                numbered = true;
                break;
            case PushTag:
                pushed.push_back(state);
                break;
            case PopTag:
                if (pushed.empty())
                    return std::nullopt;
                state = pushed.back();
                pushed.pop_back();
                break;
            default:
                break;
            }
        } else if (type == Main && (tag == InputTag || tag == OutputTag)) {
            auto& bits = tag == InputTag ? inputBits : outputBits;
            // Adds instead of assigning because several items can make up one report: 3 fields of
            // 8 bits and then 1 of 8 give 32 bits. The product is taken in 64 bits, since two
            // 32-bit factors could overflow 32.
            bits[state.reportId] += static_cast<std::uint64_t>(state.reportSize) * state.reportCount;
        }
    }
    return ReportLengths { LongestReport(inputBits), LongestReport(outputBits), numbered };
}
