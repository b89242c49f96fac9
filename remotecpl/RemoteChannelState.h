#pragma once
// What the remote channel page holds apart from its controls: the channel shown, whether
// the receiver answers any remote, the values last read from or written to the
// receiver, and the receiver's 16-bit channel mask (bit n is channel n+1, 0xFFFF any
// remote) in both directions.
#include <QList>
#include <cstdint>

namespace ChannelMask {
constexpr std::uint32_t AnyRemote = 0xFFFF;
// 1 + the lowest set bit among bits 0..15; 1 when none of them is set.
int channelOf(std::uint32_t mask);
bool isAnyRemote(std::uint32_t mask);
std::uint32_t maskFor(bool anyRemote, int channel);
// The mask in the answer to property 17: its second value, 0 when it has none.
std::uint32_t fromPropertyValues(const QList<std::uint32_t>& values);
} // namespace ChannelMask

class RemoteChannelState {
public:
    static constexpr int ChannelCount = 16;

    // Page start: the values read from the receiver, saved as they are.
    void start(std::uint32_t channelMask);

    // Button 201 clicked.
    void anyRemoteClicked();
    // Button 202 clicked, with the list's selected index (-1: nothing selected).
    void thisChannelClicked(int selectedIndex);
    // List 203 selection changed.
    void channelSelected(int selectedIndex);

    // Whether the sheet should offer Apply: the choice differs from the saved one, the
    // channel counting only while the page is not on any remote.
    bool isChanged() const;
    std::uint32_t maskToWrite() const { return ChannelMask::maskFor(m_anyRemote, m_channel); }
    // After Apply: what was written is now what the receiver holds.
    void markSaved();

    int channel() const { return m_channel; }
    bool anyRemote() const { return m_anyRemote; }
    int savedChannel() const { return m_savedChannel; }
    bool savedAnyRemote() const { return m_savedAnyRemote; }

private:
    void takeListSelection(int selectedIndex);

    int m_channel = 1;
    bool m_anyRemote = false;
    int m_savedChannel = 1;
    bool m_savedAnyRemote = false;
};
