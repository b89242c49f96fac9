# Builds that check the code rather than ship it, each in a folder of its own:
#   QUADRIVO_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer (tools/sanitize.sh)
#   QUADRIVO_FUZZ      the fuzz targets as libFuzzer targets, the code instrumented for
#                      them (tools/fuzz.sh; needs a clang whose runtime has libFuzzer)
option(QUADRIVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUADRIVO_FUZZ "Build the fuzz targets for libFuzzer and instrument the code for it" OFF)

if(QUADRIVO_SANITIZE)
  # Undefined behaviour stops the run, so a test cannot pass over it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QUADRIVO_FUZZ)
  # Asked of the compiler rather than read from its version: clang 14 already has it.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] QUADRIVO_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT QUADRIVO_HAVE_LIBFUZZER)
    message(FATAL_ERROR "QUADRIVO_FUZZ needs a compiler with libFuzzer (-fsanitize=fuzzer), such as clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
