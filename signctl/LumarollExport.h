#pragma once
// The library is built with hidden visibility; only what carries this mark is its API.
#define LUMAROLL_EXPORT __attribute__((visibility("default")))
