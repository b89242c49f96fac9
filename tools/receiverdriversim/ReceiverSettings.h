#pragma once
// The stand-in receiver's settings: its channel mask (bit n is channel n+1, 0xFFFF any
// remote), written as property 16 and read as property 17, kept in memory and, when a
// file is named, in that file as well (one line "ChannelMask=<decimal>").
#include "remotecpl/ReceiverWire.h"

#include <QString>
#include <cstdint>

class ReceiverSettings {
public:
    static constexpr std::uint32_t FactoryMask = 0xFFFF;

    // Reads the file when it exists; false with a reason when it exists but cannot be
    // used (the mask then stays the factory one).
    bool load(const QString& file, QString* reason);

    // The answer to a request (the sequence is the caller's to fill in).
    ReceiverWire::Answer get(std::uint32_t propertyId) const;
    // The status of a write; a write that cannot be kept in the file changes nothing.
    std::uint32_t set(std::uint32_t propertyId, const QList<std::uint32_t>& values);

    std::uint32_t channelMask() const { return m_mask; }

private:
    std::uint32_t m_mask = FactoryMask;
    QString m_file;
};
