# SPDX-License-Identifier: GPL-3.0-or-later
# The web page, built beside the desktop game: kelvoran-web-data writes the screens' data and
# the manifest's icons from the desktop's own tables, translations and pictures, then src/web
# is built as a project of its own with Emscripten's toolchain into web/build/, and the static
# site lands in web/site/ of this build. The browser tests (tests/web) run against that site.
include(ExternalProject)

find_file(KELVORAN_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
    PATHS /usr/share/emscripten/cmake/Modules/Platform
    DOC "Emscripten's CMake toolchain file"
    REQUIRED NO_DEFAULT_PATH)
# Debian's Emscripten runs parts of itself on Node with modules that Debian keeps in its own
# folder, which a Node from elsewhere does not look in.
set(KELVORAN_NODE_PATH /usr/share/nodejs CACHE PATH "Where the Node modules Emscripten needs are")
find_program(KELVORAN_NODE node REQUIRED)

set(KELVORAN_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(KELVORAN_SITE_DIR ${KELVORAN_WEB_DIR}/site)
set(web_data_dir ${KELVORAN_WEB_DIR}/data)
set(web_data ${web_data_dir}/screens.json ${web_data_dir}/icon-48.png ${web_data_dir}/icon-192.png
    ${web_data_dir}/icon-512.png)

# The translations of the desktop's Qt Linguist files: the page offers the languages the game does.
file(GLOB web_translations CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/screens/translations/kelvoran_*.ts)
add_custom_command(OUTPUT ${web_data}
    COMMAND kelvoran-web-data ${web_data_dir} ${web_translations}
    DEPENDS kelvoran-web-data ${web_translations}
    VERBATIM)
add_custom_target(kelvoran_web_data DEPENDS ${web_data})

set(web_env ${CMAKE_COMMAND} -E env NODE_PATH=${KELVORAN_NODE_PATH})
ExternalProject_Add(kelvoran_web
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/web
    BINARY_DIR ${KELVORAN_WEB_DIR}/build
    CONFIGURE_COMMAND ${web_env} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G Ninja
        -DCMAKE_TOOLCHAIN_FILE=${KELVORAN_EMSCRIPTEN_TOOLCHAIN}
        -DCMAKE_BUILD_TYPE=Release
        -DKELVORAN_WEB_DATA=${web_data_dir}
        -DKELVORAN_SITE_DIR=${KELVORAN_SITE_DIR}
    BUILD_COMMAND ${web_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
    INSTALL_COMMAND ""
    # The inner build knows best what changed.
    BUILD_ALWAYS ON
    DEPENDS kelvoran_web_data
    USES_TERMINAL_BUILD ON)
