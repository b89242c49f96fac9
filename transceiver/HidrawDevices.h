#pragma once
// The device layer on the system's hidraw nodes, through hidapi. Report lengths come from
// the node's report descriptor in sysfs (/sys/class/hidraw/hidrawN/device/report_descriptor);
// a node whose descriptor cannot be read is treated as one that cannot be opened.
#include "transceiver/HidDevices.h"

#include <memory>

std::unique_ptr<HidDevices> CreateHidrawDevices();
