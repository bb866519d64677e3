# SPDX-License-Identifier: GPL-3.0-or-later
# What every library of the game is built with, whether it is built as part of the whole
# game or alone from its own folder.
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Our invariants are asserted, and the asserts stay on in every build.
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
endforeach()

# Warnings are errors in our own code (not in the libraries we build against).
if(NOT TARGET kelvoran_warnings)
    add_library(kelvoran_warnings INTERFACE)
    target_compile_options(kelvoran_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
    # GCC 12 at -O3 (a Release build) takes "text" + std::string for a copy onto itself and
    # warns of it in the standard library's own code (GCC bug 105329); GCC 13 no longer does.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(kelvoran_warnings INTERFACE -Wno-restrict)
    endif()
endif()
