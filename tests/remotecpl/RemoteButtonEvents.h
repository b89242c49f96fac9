#pragma once
// A button event as the receiver driver reports it, made up by tests.
#include "remotecpl/ReceiverDriver.h"

#include <QString>
#include <cstdint>

// The channel word and button code sit where the driver puts them.
inline RemoteButtonEvent button(std::uint32_t channelWord, std::int32_t code, const QString& text = {})
{
    RemoteButtonEvent event;
    event.words[2] = channelWord;
    event.words[5] = std::uint32_t(code);
    event.text = text;
    return event;
}
