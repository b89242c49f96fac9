#include "transceiver/HidDevices.h"

// Out of line so the interfaces' type information lives in the library once.
HidDevice::~HidDevice() = default;
HidDevices::~HidDevices() = default;
