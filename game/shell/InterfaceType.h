#pragma once
// The game-show hardware in use, held in gintSerialComm and stored as the setting
// "SerialComm". The numbers are stored, so they never change.
#include <cstdint>

enum InterfaceType : std::int16_t {
    Serial232 = 0,
    ExternalController = 1,
    Serial485 = 2,
    DotMatrixDisplays = 3,
    LCDDisplays = 4,
    Brumwick110 = 8,
    PelloryQLMB = 9,
    RFTransceiver = 10,
    NoSystem = 99,
};
