// The input/output box's character stream, in the batches a timer tick finds waiting. The
// first byte picks the reader and the Brumwick-150 mode; each later byte below 8 ends a batch.
#include "game/hardware/IOBoxReaders.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = IOBoxReader::Kind(data[0] % 3);
    const bool brumwick150 = data[0] & 0x4;
    IOBoxReader reader(kind);
    QByteArray batch;
    for (std::size_t i = 1; i <= size; ++i) {
        if (i == size || data[i] < 8) {
            reader.advancePoll();
            reader.read(batch, brumwick150);
            batch.clear();
        }
        if (i < size)
            batch.append(char(data[i]));
    }
    return 0;
}
