/*
 * Keeps one channel mask in memory and, once load() has named a file, on disk too. load() and
 * set() put a mask through the same check, so an unacceptable one replaces nothing.
 */
#include "tools/receiverdriversim/ReceiverSettings.h"

#include "remotecpl/ReceiverDriver.h"

#include "platform/core/AtomicFile.h"

#include <QFile>

namespace {

bool maskAccepted(std::uint32_t mask)
{
    // At least one of the low 16 bits must be set and none above them: 0x0001 and 0xFFFF pass, 0
    // and 0x10000 do not.
    return mask != 0 && mask <= 0xFFFF;
}

} // namespace

bool ReceiverSettings::load(const QString& file, QString* reason)
{
    m_file = file;
    QFile in(file);
    // A missing file is no error: the mask keeps its current value, and as m_file is already set,
    // the first successful set() creates the file.
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    const QByteArray line = in.readLine().trimmed();
    const QByteArray prefix = "ChannelMask=";
    bool ok = false;
    const std::uint32_t mask = line.startsWith(prefix) ? line.mid(prefix.size()).toUInt(&ok) : 0;
    if (!ok || !maskAccepted(mask)) {
        *reason = QStringLiteral("no channel mask in %1").arg(file);
        return false;
    }
    m_mask = mask;
    return true;
}

ReceiverWire::Answer ReceiverSettings::get(std::uint32_t propertyId) const
{
    ReceiverWire::Answer answer;
    if (propertyId != ReceiverProperty::ChannelMaskRead) {
        answer.status = ReceiverWire::StatusInvalidArgument;
        return answer;
    }
    // The mask is the second word here, the same place where set() looks for it.
    answer.values = { 1, m_mask };
    return answer;
}

std::uint32_t ReceiverSettings::set(std::uint32_t propertyId, const QList<std::uint32_t>& values)
{
    if (propertyId != ReceiverProperty::ChannelMaskWrite || values.size() < 2 || !maskAccepted(values.at(1)))
        return ReceiverWire::StatusInvalidArgument;
    const std::uint32_t mask = values.at(1);
    if (!m_file.isEmpty() && !AtomicFile::write(m_file, QByteArray("ChannelMask=") + QByteArray::number(mask) + "\n"))
        return ReceiverWire::StatusFailed;
    m_mask = mask;
    return ReceiverWire::StatusOk;
}
