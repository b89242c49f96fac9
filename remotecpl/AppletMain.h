#pragma once
// The applet's entry: registers, removes the registration, or shows the settings sheet,
// as the command line asks, and always ends with exit code 0.
#include "remotecpl/ReceiverDriver.h"

#include <QString>

// The sheet needs a QApplication; without one the sheet mode does nothing.
int AppletMain(const QString& commandTail, const DriverFactory& driverFactory);
