# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The libraries lie at the same place beside the program in the build and once installed.
set(TALLYBOX_LIBRARY_FOLDER lib/tallybox)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${TALLYBOX_LIBRARY_FOLDER})
set(CMAKE_INSTALL_RPATH $ORIGIN $ORIGIN/../${TALLYBOX_LIBRARY_FOLDER})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Designated initializers leave members at their defaults on purpose.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
include_directories(${PROJECT_SOURCE_DIR})
# A library that calls into a layer above it fails to link.
add_link_options(LINKER:--no-undefined)

option(TALLYBOX_WERROR "Treat warnings as errors" $ENV{CI})
if(TALLYBOX_WERROR)
    add_compile_options(-Werror)
endif()

set(TALLYBOX_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(TALLYBOX_SANITIZE)
    add_compile_options(-g1 -fsanitize=${TALLYBOX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TALLYBOX_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
