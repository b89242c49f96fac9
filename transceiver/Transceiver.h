#pragma once
// The wireless buzzer transceiver: the public face of the transceiver library.
//
// Creating a Transceiver looks once through the HID devices for the transceiver, opens the
// first one it can, and from then on polls it every 30 ms on the creating thread (which must
// run a Qt event loop). Each input report is decoded into a new TransceiverData; one that
// names a buzzer raises OnButtonPressed. Without a transceiver, without the right to open it,
// or once it has gone, the object stays quiet: no event, no message, and the LED methods send
// nothing. A transceiver plugged in later is found only by a new object.
//
// Reports as the library sees them: the report descriptor gives the input and output report
// lengths (id byte included); every report starts with its report id (0 for a device without
// numbered reports), and the buffer handed to TransceiverData::Parse is one byte longer than
// the input report, that last byte never written by a read.
#include "transceiver/HidDevices.h"
#include "transceiver/TransceiverData.h"
#include "transceiver/TransceiverExport.h"

#include <cstdint>
#include <functional>
#include <memory>

class TransceiverEngine;

// The ids of the transceiver: vendor 0x0003 with product 0x1001 (short-report model) or
// 0x1003 (framed-report model). The one rule for the library and for the game's start-up.
TRANSCEIVER_EXPORT bool IsTransceiverDevice(unsigned short vendorId, unsigned short productId);

// Whether a transceiver is present now and can be opened, by the same search a new
// Transceiver makes: true exactly when a Transceiver created now would accept a device. The
// device is opened and closed again. The second form searches the given device layer.
TRANSCEIVER_EXPORT bool IsTransceiverPresent();
TRANSCEIVER_EXPORT bool IsTransceiverPresent(HidDevices& devices);

class TRANSCEIVER_EXPORT Transceiver {
public:
    // Receives the event OnButtonPressed(TRData). The subscriber may keep TRData: every
    // report gets an object of its own.
    using ButtonPressedHandler = std::function<void(const std::shared_ptr<TransceiverData>& TRData)>;

    // Searches the system's hidraw devices.
    Transceiver();
    // Searches the given device layer; it is used only during construction.
    explicit Transceiver(HidDevices& devices);
    // Stops polling and closes the device. May be run from inside the event handler.
    ~Transceiver();

    Transceiver(const Transceiver&) = delete;
    Transceiver& operator=(const Transceiver&) = delete;

    // Subscribes to OnButtonPressed; an empty handler unsubscribes. The handler is called on
    // the creating thread, synchronously from inside a poll, and the next poll comes 30 ms
    // after it returns. An exception it throws is logged and dropped; polling goes on.
    void SetOnButtonPressed(ButtonPressedHandler handler);

    // Switch off, light, light briefly, or flash buzzer Remote's LED with one output report.
    // Remote 0 or less addresses the buzzers as a whole (except LEDOnShort with a negative
    // Remote, which sends nothing). The short-report model serves buzzers up to 30, the framed
    // model up to 260 (ids of one byte). True when the report was written whole; false when
    // nothing was sent (no transceiver, a Remote without a code) or the write failed.
    bool LEDOff(std::int16_t Remote);
    bool LEDOn(std::int16_t Remote);
    bool LEDOnShort(std::int16_t Remote);
    bool LEDFlash(std::int16_t Remote);

private:
    std::shared_ptr<TransceiverEngine> m_engine;
};
