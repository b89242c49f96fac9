#pragma once
// Small helpers shared by the transceiver tests: report bytes from hex, framed reports, and
// running the event loop until something has happened.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace TransceiverTest {

// "00 FA 08" -> { 0x00, 0xFA, 0x08 }
inline std::vector<std::uint8_t> Hex(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

// A framed input report of the given total size: report id 0, marker, length 7 (check byte at
// index 6 over indices 1 to 5), direction 0 (from the device), buzzer id and button code,
// then zeros; a size under 7 cuts the frame short.
inline std::vector<std::uint8_t> InputFrame(std::uint8_t id, std::uint8_t button, std::size_t size = 9)
{
    std::vector<std::uint8_t> frame(std::max<std::size_t>(size, 7), 0);
    frame[1] = 0xFA;
    frame[2] = 7;
    frame[4] = id;
    frame[5] = button;
    frame[6] = frame[1] ^ frame[2] ^ frame[3] ^ frame[4] ^ frame[5];
    frame.resize(size);
    return frame;
}

// A short input report of the short-report model as a read delivers it: id, code high, code low.
inline std::vector<std::uint8_t> ShortInput(int code)
{
    return { 0, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF) };
}

// Runs the calling thread's events until done() or the time is up; returns done().
inline bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 2000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

inline void RunEventsFor(int milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
}

} // namespace TransceiverTest
