#pragma once
// The device layer under the transceiver: the few HID operations the library needs, so the
// poll and the LED reports can run against real hidraw nodes or against a scripted device.
//
// Report layout, the same for every implementation: a report starts with its report id byte
// (0 for a device without numbered reports) and is followed by the report's data. The lengths
// below count that id byte, so an input report of two data bytes has length 3.
//
// Who calls what: the library calls Enumerate and Open once, while a Transceiver is being
// created (or IsTransceiverPresent runs); afterwards only the opened HidDevice is used, on the
// thread that created the Transceiver. Destroying a HidDevice closes it.
#include "transceiver/TransceiverExport.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

class TRANSCEIVER_EXPORT HidDevice {
public:
    virtual ~HidDevice();

    // Longest input and output report, id byte included; 0 when the device has none.
    virtual int InputReportLength() const = 0;
    virtual int OutputReportLength() const = 0;

    // Takes one queued input report without waiting and copies at most report.size() bytes
    // of it, id byte first. Returns the bytes copied, 0 when no report is waiting, or -1
    // when the device failed or is gone.
    virtual int ReadNoWait(std::span<std::uint8_t> report) = 0;

    // Sends one output report, id byte first. Returns the bytes taken, or -1.
    virtual int Write(std::span<const std::uint8_t> report) = 0;
};

class TRANSCEIVER_EXPORT HidDevices {
public:
    virtual ~HidDevices();

    // The HID devices present now, in the system's order.
    virtual std::vector<HidDeviceInfo> Enumerate() = 0;

    // Opens the device for reading and writing; null when it cannot be opened (no access
    // right, gone, or its report lengths cannot be learned).
    virtual std::unique_ptr<HidDevice> Open(const std::string& path) = 0;
};
