#pragma once
// One decoded wireless button press: which buzzer (Remote) and which of its buttons (Button).
#include "transceiver/TransceiverExport.h"

#include <QString>
#include <cstdint>
#include <span>

class TRANSCEIVER_EXPORT TransceiverData {
public:
    TransceiverData() = default;

    // The buzzer number: 1..80 from the short-report model, 1..260 from the framed-report
    // model; -1 until a Parse decodes something, and after one that decodes nothing.
    std::int16_t Remote() const { return m_remote; }

    // "A", "B", "C", "D", "BUZZ", "POWERED" or "ERROR"; empty until a Parse decodes
    // something, and left as it was by a Parse that decodes nothing.
    QString Button() const { return m_button; }

    // Decodes one input report laid out as the transceiver delivers it: report id first and
    // one extra byte at the end. Exactly four bytes is a short report (0, code high, code
    // low, 0); any other size is a framed report. The bytes are not kept.
    void Parse(std::span<const std::uint8_t> Data);

private:
    void DecodeShortReport(std::span<const std::uint8_t> Data);
    void DecodeLongReport(std::span<const std::uint8_t> Data);

    std::int16_t m_remote = -1;
    QString m_button;
};
