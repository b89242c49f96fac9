/*
 * Converts between the receiver's channel mask and the page's choice, and tracks whether that
 * choice differs from the saved one. start and markSaved set the saved pair; the click methods
 * change the current pair alone.
 */
#include "remotecpl/RemoteChannelState.h"

namespace ChannelMask {

int channelOf(std::uint32_t mask)
{
    // The lowest bit wins: 0x0030 has bits 4 and 5 set and gives channel 5.
    for (int bit = 0; bit < RemoteChannelState::ChannelCount; ++bit) {
        if (mask & (1u << bit))
            return bit + 1;
    }
    return 1;
}

bool isAnyRemote(std::uint32_t mask)
{
    return mask == AnyRemote;
}

std::uint32_t maskFor(bool anyRemote, int channel)
{
    if (anyRemote)
        return AnyRemote;
    // A channel out of range becomes 1, which also keeps the shift below within bits 0 to 15.
    if (channel < 1 || channel > RemoteChannelState::ChannelCount)
        channel = 1;
    return 1u << (channel - 1);
}

std::uint32_t fromPropertyValues(const QList<std::uint32_t>& values)
{
    // A receiver that answers with fewer values than that has told us no mask.
    return values.size() >= 2 ? values.at(1) : 0;
}

} // namespace ChannelMask

void RemoteChannelState::start(std::uint32_t channelMask)
{
    m_channel = ChannelMask::channelOf(channelMask);
    m_anyRemote = ChannelMask::isAnyRemote(channelMask);
    markSaved();
}

void RemoteChannelState::anyRemoteClicked()
{
    m_anyRemote = true;
    m_channel = 1;
}

void RemoteChannelState::thisChannelClicked(int selectedIndex)
{
    m_anyRemote = false;
    takeListSelection(selectedIndex);
}

void RemoteChannelState::channelSelected(int selectedIndex)
{
    takeListSelection(selectedIndex);
}

bool RemoteChannelState::isChanged() const
{
    if (m_anyRemote != m_savedAnyRemote)
        return true;
    // On any remote the channel does not reach the mask, so a different channel there is no
    // change.
    return !m_anyRemote && m_channel != m_savedChannel;
}

void RemoteChannelState::markSaved()
{
    m_savedChannel = m_channel;
    m_savedAnyRemote = m_anyRemote;
}

void RemoteChannelState::takeListSelection(int selectedIndex)
{
    // An index outside the list, such as -1 for no selection, leaves the channel as it was.
    if (selectedIndex >= 0 && selectedIndex < ChannelCount)
        m_channel = selectedIndex + 1;
}
