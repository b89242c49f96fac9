#pragma once
// Symbols of the transceiver library that clients may use; the library is built with hidden
// visibility, so everything not marked stays private to it.
#define TRANSCEIVER_EXPORT __attribute__((visibility("default")))
