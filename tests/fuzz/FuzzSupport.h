#pragma once
// Shared by the fuzz targets. Readers that take a file get the input through a real file
// in a scratch folder, so each input travels the path the program reads it by.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// Program, data and store folders of this run (fresh, set up before the first input).
QString dataFolder();
QString storeFolder();
// Writes the input as the whole file at path.
void placeFile(const QString& path, const std::uint8_t* data, std::size_t size);

} // namespace FuzzSupport

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
