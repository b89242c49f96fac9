// The hidraw device layer on this machine: it must answer "nothing here" cleanly when there
// is no transceiver, and find a node's report descriptor where sysfs keeps it.
#include "transceiver/HidrawDevices.h"

#include <gtest/gtest.h>

TEST(HidrawDevices, ReportDescriptorPathOfANode)
{
    EXPECT_EQ(ReportDescriptorPath("/dev/hidraw3"), "/sys/class/hidraw/hidraw3/device/report_descriptor");
    EXPECT_EQ(ReportDescriptorPath("/dev/hidraw12"), "/sys/class/hidraw/hidraw12/device/report_descriptor");
    EXPECT_EQ(ReportDescriptorPath("/dev/hidraw"), "");
    EXPECT_EQ(ReportDescriptorPath("/dev/hidraw1/../../etc"), "");
    EXPECT_EQ(ReportDescriptorPath("/dev/ttyS0"), "");
    EXPECT_EQ(ReportDescriptorPath(""), "");
}

TEST(HidrawDevices, PathsThatAreNoHidrawNodeDoNotOpen)
{
    const auto devices = CreateHidrawDevices();
    EXPECT_EQ(devices->Open("/dev/null"), nullptr);
    EXPECT_EQ(devices->Open("/dev/hidraw4095"), nullptr);
    EXPECT_EQ(devices->Open(""), nullptr);
    for (const HidDeviceInfo& info : devices->Enumerate())
        EXPECT_FALSE(info.path.empty());
}
