#pragma once
// The device layer on the system's hidraw nodes, through hidapi. Report lengths come from
// the node's report descriptor in sysfs (/sys/class/hidraw/hidrawN/device/report_descriptor);
// a node whose descriptor cannot be read is treated as one that cannot be opened.
#include "transceiver/HidDevices.h"

#include <memory>
#include <string>

std::unique_ptr<HidDevices> CreateHidrawDevices();

// Where sysfs keeps the report descriptor of a hidraw node ("/dev/hidraw3" ->
// "/sys/class/hidraw/hidraw3/device/report_descriptor"); empty for a path that names no
// hidraw node.
std::string ReportDescriptorPath(const std::string& devicePath);
