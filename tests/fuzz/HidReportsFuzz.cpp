// The transceiver's input reports as a poll decodes them, and the report descriptor that
// the device search reads from the device.
#include "tests/fuzz/FuzzSupport.h"
#include "transceiver/ReportDescriptor.h"
#include "transceiver/TransceiverData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    TransceiverData decoded;
    decoded.Parse(bytes);
    ParseReportDescriptor(bytes);
    return 0;
}
