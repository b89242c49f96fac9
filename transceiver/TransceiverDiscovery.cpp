/*
 * Finds the transceiver by its vendor and product ids and opens candidates in enumeration order
 * until one succeeds. Both presence checks rely on that same search and differ only in where the
 * device layer comes from.
 */
#include "transceiver/TransceiverDiscovery.h"

#include "transceiver/HidrawDevices.h"
#include "transceiver/Transceiver.h"

namespace {
constexpr unsigned short kVendorId = 0x0003;
constexpr unsigned short kShortReportProduct = 0x1001;
constexpr unsigned short kFramedReportProduct = 0x1003;
} // namespace

bool IsTransceiverDevice(unsigned short vendorId, unsigned short productId)
{
    return vendorId == kVendorId && (productId == kShortReportProduct || productId == kFramedReportProduct);
}

bool IsShortReportModel(unsigned short productId)
{
    return productId == kShortReportProduct;
}

std::optional<FoundTransceiver> FindTransceiver(HidDevices& devices)
{
    for (HidDeviceInfo& info : devices.Enumerate()) {
        if (!IsTransceiverDevice(info.vendorId, info.productId))
            continue;
        // The path is used before info is moved out, and the loop ends with that move.
        if (auto device = devices.Open(info.path))
            return FoundTransceiver { std::move(info), std::move(device) };
    }
    return std::nullopt;
}

bool IsTransceiverPresent(HidDevices& devices)
{
    // The result is a temporary, so the opened device is destroyed before this returns.
    return FindTransceiver(devices).has_value();
}

bool IsTransceiverPresent()
{
    return IsTransceiverPresent(*CreateHidrawDevices());
}
