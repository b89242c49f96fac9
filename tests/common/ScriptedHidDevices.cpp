/*
 * Stands in for real HID devices with nodes that a test scripts. The test adds nodes, queues
 * reports or sets failures on them, and later looks at counts and written reports. The code under
 * test finds the same nodes through Enumerate and Open. Handles share their node, so both sides
 * work on one state, which the node's mutex guards.
 */
#include "tests/common/ScriptedHidDevices.h"

#include <algorithm>

namespace {
// An open handle that forwards to its node; its lifetime drives the node's count of open handles.
class ScriptedHidHandle final : public HidDevice {
public:
    explicit ScriptedHidHandle(std::shared_ptr<ScriptedHidNode> node)
        : m_node(std::move(node))
    {
        m_node->NoteOpened();
    }
    ~ScriptedHidHandle() override { m_node->NoteClosed(); }

    int InputReportLength() const override { return m_node->InputReportLength(); }
    int OutputReportLength() const override { return m_node->OutputReportLength(); }
    int ReadNoWait(std::span<std::uint8_t> report) override { return m_node->Read(report); }
    int Write(std::span<const std::uint8_t> report) override { return m_node->Write(report); }

private:
    // Shared ownership keeps the node alive for as long as a handle uses it.
    std::shared_ptr<ScriptedHidNode> m_node;
};
} // namespace

ScriptedHidNode::ScriptedHidNode(HidDeviceInfo info, int inputReportLength, int outputReportLength)
    : m_info(std::move(info))
    , m_inputReportLength(inputReportLength)
    , m_outputReportLength(outputReportLength)
{
}

// Affects later calls to Open; handles that are already open go on working.
void ScriptedHidNode::SetOpenable(bool openable)
{
    std::lock_guard lock(m_mutex);
    m_openable = openable;
}

bool ScriptedHidNode::IsOpenable() const
{
    std::lock_guard lock(m_mutex);
    return m_openable;
}

void ScriptedHidNode::QueueReport(std::vector<std::uint8_t> report)
{
    std::lock_guard lock(m_mutex);
    m_pendingReports.push_back(std::move(report));
}

// Reads fail from here on even with reports queued, because Read checks this flag before the
// queue.
void ScriptedHidNode::FailReads()
{
    std::lock_guard lock(m_mutex);
    m_readsFail = true;
}

void ScriptedHidNode::FailWrites()
{
    std::lock_guard lock(m_mutex);
    m_writesFail = true;
}

int ScriptedHidNode::OpenCount() const
{
    std::lock_guard lock(m_mutex);
    return m_openCount;
}

// Counts handles not yet destroyed, while OpenCount does not go down. Open, close and open again
// gives 1 here and 2 there.
int ScriptedHidNode::OpenHandles() const
{
    std::lock_guard lock(m_mutex);
    return m_openHandles;
}

int ScriptedHidNode::ReadCount() const
{
    std::lock_guard lock(m_mutex);
    return m_readCount;
}

std::vector<std::vector<std::uint8_t>> ScriptedHidNode::WrittenReports() const
{
    std::lock_guard lock(m_mutex);
    return m_writtenReports;
}

void ScriptedHidNode::NoteOpened()
{
    std::lock_guard lock(m_mutex);
    ++m_openCount;
    ++m_openHandles;
}

void ScriptedHidNode::NoteClosed()
{
    std::lock_guard lock(m_mutex);
    --m_openHandles;
}

// Takes one report per call: -1 is a failure, 0 means nothing is queued. Each call is counted,
// including those two.
int ScriptedHidNode::Read(std::span<std::uint8_t> report)
{
    std::lock_guard lock(m_mutex);
    ++m_readCount;
    if (m_readsFail)
        return -1;
    if (m_pendingReports.empty())
        return 0;
    const std::vector<std::uint8_t> next = std::move(m_pendingReports.front());
    m_pendingReports.pop_front();
    // A report longer than the buffer is cut and its rest is lost: 64 bytes read into 8 return 8.
    const std::size_t count = std::min(next.size(), report.size());
    std::copy_n(next.begin(), count, report.begin());
    return static_cast<int>(count);
}

// Keeps a copy of the report and claims full success. A failed write is not recorded.
int ScriptedHidNode::Write(std::span<const std::uint8_t> report)
{
    std::lock_guard lock(m_mutex);
    if (m_writesFail)
        return -1;
    m_writtenReports.emplace_back(report.begin(), report.end());
    return static_cast<int>(report.size());
}

// The returned node is the one in the list, so the test can go on scripting it after the code
// under test has opened it.
std::shared_ptr<ScriptedHidNode> ScriptedHidDevices::Add(const std::string& path, std::uint16_t vendorId,
    std::uint16_t productId, int inputReportLength, int outputReportLength)
{
    auto node = std::make_shared<ScriptedHidNode>(
        HidDeviceInfo { path, vendorId, productId }, inputReportLength, outputReportLength);
    m_nodes.push_back(node);
    return node;
}

std::vector<HidDeviceInfo> ScriptedHidDevices::Enumerate()
{
    std::vector<HidDeviceInfo> infos;
    for (const auto& node : m_nodes)
        infos.push_back(node->Info());
    return infos;
}

// The first node with this path decides. An unknown path and a node set as not openable both give
// null, and neither changes the open counts.
std::unique_ptr<HidDevice> ScriptedHidDevices::Open(const std::string& path)
{
    for (const auto& node : m_nodes) {
        if (node->Info().path == path)
            return node->IsOpenable() ? std::make_unique<ScriptedHidHandle>(node) : nullptr;
    }
    return nullptr;
}
