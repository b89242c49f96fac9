/*
 * Forwards the public calls to a shared engine, which exists even when no device was found, so no
 * method here needs a null check. The LED methods differ only in the command they pass.
 */
#include "transceiver/Transceiver.h"

#include "transceiver/HidrawDevices.h"
#include "transceiver/TransceiverEngine.h"

// The device layer serves only the search, so a temporary that lasts through Create is enough.
Transceiver::Transceiver()
    : m_engine(TransceiverEngine::Create(*CreateHidrawDevices()))
{
}

Transceiver::Transceiver(HidDevices& devices)
    : m_engine(TransceiverEngine::Create(devices))
{
}

Transceiver::~Transceiver()
{
    // A poll in progress holds the engine until it returns; it finds it released.
    m_engine->Release();
}

void Transceiver::SetOnButtonPressed(ButtonPressedHandler handler)
{
    m_engine->SetOnButtonPressed(std::move(handler));
}

bool Transceiver::LEDOff(std::int16_t Remote)
{
    return m_engine->SendLed(LedCommand::Off, Remote);
}

bool Transceiver::LEDOn(std::int16_t Remote)
{
    return m_engine->SendLed(LedCommand::On, Remote);
}

bool Transceiver::LEDOnShort(std::int16_t Remote)
{
    return m_engine->SendLed(LedCommand::OnShort, Remote);
}

bool Transceiver::LEDFlash(std::int16_t Remote)
{
    return m_engine->SendLed(LedCommand::Flash, Remote);
}
