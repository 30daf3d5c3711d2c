# Checked builds: AddressSanitizer with UndefinedBehaviorSanitizer for the tests, and
# libFuzzer targets. Both apply to everything configured after this file is included,
# the core among it, so that the code under test carries the checks too.

option(NYANSO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(NYANSO_BUILD_FUZZERS "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

if(NYANSO_SANITIZE OR NYANSO_BUILD_FUZZERS)
    # Any finding stops the program; leaks are reported at exit by LeakSanitizer, which
    # AddressSanitizer brings along on Linux.
    set(nyanso_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${nyanso_sanitizers} -fno-omit-frame-pointer -g)
    add_link_options(${nyanso_sanitizers})
endif()

if(NYANSO_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzzers need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback for libFuzzer in every object; only the fuzzers link its runtime.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
