# Sanitizer builds and the fuzz targets.
#
# VXM_SANITIZE=ON builds every target with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer; undefined behaviour ends the
# program, so it fails the test that ran into it. Qt itself is not instrumented: the
# suppression files beside this module name the few reports from outside our
# code, each with the reason. ctest of such a build folder runs with them (and
# with the options below) unless the environment already sets the variable.
#
# VXM_BUILD_FUZZER=ON (clang, whose libFuzzer comes with Debian's
# libclang-rt-14-dev) builds each fuzz target as a libFuzzer program too, with
# the sanitizers and every library instrumented for coverage; without it every
# fuzz target is a plain program that ctest runs over its corpus.

option(VXM_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VXM_BUILD_FUZZER "Build the fuzz targets as libFuzzer programs too (clang only)" OFF)

if(VXM_BUILD_FUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VXM_BUILD_FUZZER needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(VXM_SANITIZE ON)
endif()

if(VXM_SANITIZE)
    # GCC's "undefined" leaves out float-to-integer conversions that overflow.
    set(VXM_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow
        -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_compile_options(${VXM_SANITIZE_FLAGS})
    add_link_options(${VXM_SANITIZE_FLAGS})

    set(dir ${CMAKE_CURRENT_LIST_DIR}/sanitizers)
    set(env_file ${CMAKE_BINARY_DIR}/VxmSanitizerEnv.cmake)
    file(WRITE ${env_file}
        "# Written by cmake/VxmSanitizers.cmake: the sanitizers' settings for ctest.\n"
        "if(NOT DEFINED ENV{ASAN_OPTIONS})\n"
        "    set(ENV{ASAN_OPTIONS} \"detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1\")\n"
        "endif()\n"
        "if(NOT DEFINED ENV{LSAN_OPTIONS})\n"
        "    set(ENV{LSAN_OPTIONS} \"suppressions=${dir}/lsan.supp:print_suppressions=0\")\n"
        "endif()\n"
        "if(NOT DEFINED ENV{UBSAN_OPTIONS})\n"
        "    set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1:suppressions=${dir}/ubsan.supp\")\n"
        "endif()\n"
        "# A sanitizer report is enough: no debugger stack dump from Qt Test on top.\n"
        "set(ENV{QTEST_DISABLE_STACK_DUMP} 1)\n")
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endif()
