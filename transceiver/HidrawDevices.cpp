/*
 * Reaches HID devices through hidapi and makes numbered and unnumbered ones look alike to the
 * caller. Opening a path first reads the report descriptor from sysfs, then opens the node and
 * hands both to a device object. The parsed lengths also say whether reports carry an id, which
 * decides how a read fills the caller's buffer.
 */
#include "transceiver/HidrawDevices.h"

#include "transceiver/ReportDescriptor.h"

#include <hidapi.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {
std::optional<ReportLengths> ReadReportLengths(const std::string& devicePath)
{
    const std::string descriptorPath = ReportDescriptorPath(devicePath);
    if (descriptorPath.empty())
        return std::nullopt;
    std::ifstream file(descriptorPath, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::vector<std::uint8_t> descriptor { std::istreambuf_iterator<char>(file), {} };
    // An empty descriptor is refused here because the parser would accept it and report lengths of
    // 0.
    if (file.bad() || descriptor.empty())
        return std::nullopt;
    return ParseReportDescriptor(descriptor);
}

class HidrawDevice final : public HidDevice {
public:
    // Takes over the open handle, which the destructor closes; nothing else may close it.
    HidrawDevice(hid_device* device, ReportLengths lengths)
        : m_device(device)
        , m_lengths(lengths)
    {
    }
    ~HidrawDevice() override { hid_close(m_device); }

    int InputReportLength() const override { return m_lengths.input; }
    int OutputReportLength() const override { return m_lengths.output; }

    int ReadNoWait(std::span<std::uint8_t> report) override
    {
        if (report.empty())
            return 0;
        // A numbered report already begins with its id, so it goes into the buffer unshifted. The
        // timeout of 0 makes the read return at once.
        if (m_lengths.numbered)
            return hid_read_timeout(m_device, report.data(), report.size(), 0);
        // hidraw hands over an unnumbered report without an id byte; put the 0 in front.
        if (report.size() == 1)
            return 0;
        // Reads one place further on to leave room for the id: a two-byte report in a buffer of 3
        // lands at indices 1 and 2, and the method returns 3.
        const int read = hid_read_timeout(m_device, report.data() + 1, report.size() - 1, 0);
        // 0 for no report and -1 for a failure pass through unchanged; adding 1 would turn them
        // into 1 and 0.
        if (read <= 0)
            return read;
        report[0] = 0;
        return read + 1;
    }

    int Write(std::span<const std::uint8_t> report) override
    {
        // hidraw takes the id byte first in both cases and drops a 0 for unnumbered devices.
        return hid_write(m_device, report.data(), report.size());
    }

private:
    hid_device* m_device;
    ReportLengths m_lengths;
};

class HidrawDeviceList final : public HidDevices {
public:
    std::vector<HidDeviceInfo> Enumerate() override
    {
        std::vector<HidDeviceInfo> devices;
        std::set<std::string> seen;
        // Zero for vendor and product matches any device.
        hid_device_info* first = hid_enumerate(0, 0);
        // One node may be listed once per top-level usage; it is still one device.
        for (const hid_device_info* info = first; info; info = info->next) {
            if (info->path && seen.insert(info->path).second)
                devices.push_back({ info->path, info->vendor_id, info->product_id });
        }
        // The list owns its path strings, so it is freed only after they have been copied into
        // devices.
        hid_free_enumeration(first);
        return devices;
    }

    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        // Lengths come first, so a node without a usable descriptor is given up before there is a
        // handle to close.
        const auto lengths = ReadReportLengths(path);
        if (!lengths)
            return nullptr;
        hid_device* device = hid_open_path(path.c_str());
        if (!device)
            return nullptr;
        return std::make_unique<HidrawDevice>(device, *lengths);
    }
};
} // namespace

std::string ReportDescriptorPath(const std::string& devicePath)
{
    // With no slash in the path, npos + 1 wraps to 0 and the whole string is taken as the node
    // name.
    const std::string node = devicePath.substr(devicePath.find_last_of('/') + 1);
    const std::string prefix = "hidraw";
    // At least one digit and nothing but digits must follow the prefix, so "hidraw", "hidraw3x"
    // and "hiddev0" all give an empty path.
    if (node.size() <= prefix.size() || node.compare(0, prefix.size(), prefix) != 0
        || node.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
        return {};
    return "/sys/class/hidraw/" + node + "/device/report_descriptor";
}

std::unique_ptr<HidDevices> CreateHidrawDevices()
{
    return std::make_unique<HidrawDeviceList>();
}
