#pragma once
// A scripted device layer that stands in for the hidraw devices in tests and benchmarks: each
// node is a device with the ids, report lengths and input reports the script gives it, and
// it keeps a log of what was done to it. Nodes may be scripted from another thread while a
// Transceiver polls them.
#include "transceiver/HidDevices.h"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class ScriptedHidNode {
public:
    ScriptedHidNode(HidDeviceInfo info, int inputReportLength, int outputReportLength);

    const HidDeviceInfo& Info() const { return m_info; }
    int InputReportLength() const { return m_inputReportLength; }
    int OutputReportLength() const { return m_outputReportLength; }

    // An unopenable node stands for a device without access right.
    void SetOpenable(bool openable);
    bool IsOpenable() const;

    // Queues one input report, id byte first; reads take them in order.
    void QueueReport(std::vector<std::uint8_t> report);
    // From now on every read fails, as when the device is unplugged.
    void FailReads();
    // From now on every write fails.
    void FailWrites();

    int OpenCount() const;
    int OpenHandles() const;
    int ReadCount() const;
    std::vector<std::vector<std::uint8_t>> WrittenReports() const;

    // Used by the node's open handles.
    void NoteOpened();
    void NoteClosed();
    int Read(std::span<std::uint8_t> report);
    int Write(std::span<const std::uint8_t> report);

private:
    const HidDeviceInfo m_info;
    const int m_inputReportLength;
    const int m_outputReportLength;
    mutable std::mutex m_mutex;
    bool m_openable = true;
    bool m_readsFail = false;
    bool m_writesFail = false;
    int m_openCount = 0;
    int m_openHandles = 0;
    int m_readCount = 0;
    std::deque<std::vector<std::uint8_t>> m_pendingReports;
    std::vector<std::vector<std::uint8_t>> m_writtenReports;
};

class ScriptedHidDevices : public HidDevices {
public:
    // Adds a device at the end of the enumeration order.
    std::shared_ptr<ScriptedHidNode> Add(const std::string& path, std::uint16_t vendorId, std::uint16_t productId,
        int inputReportLength, int outputReportLength);

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;

private:
    std::vector<std::shared_ptr<ScriptedHidNode>> m_nodes;
};
