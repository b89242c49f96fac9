// Headers.txt, as the start-up reads it into the header lines.
#include "game/presentation/HeaderFile.h"
#include "game/presentation/OptionalHeaders.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::placeFile(HeaderFile::headersTxtPath(), data, size);
    ApplyHeadersFile(QDateTime(QDate(2024, 3, 9), QTime(19, 10)));
    return 0;
}
