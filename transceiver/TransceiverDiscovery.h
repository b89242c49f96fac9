#pragma once
// The search for the transceiver among the HID devices, shared by Transceiver and
// IsTransceiverPresent so both accept the same device.
#include "transceiver/HidDevices.h"

#include <memory>
#include <optional>

struct FoundTransceiver {
    HidDeviceInfo info;
    std::unique_ptr<HidDevice> device;
};

// The first device in enumeration order that has the transceiver's ids and opens; devices
// with other ids are never opened, and one that will not open is passed over.
std::optional<FoundTransceiver> FindTransceiver(HidDevices& devices);

// The short-report model; the other accepted product is the framed-report model.
bool IsShortReportModel(unsigned short productId);
