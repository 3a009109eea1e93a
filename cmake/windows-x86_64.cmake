# Cross-builds for 64-bit Windows with Debian's mingw-w64 (posix threads, which
# Qt needs for std::thread and its own threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(DORVANE_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${DORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DORVANE_MINGW_TRIPLET}-windres)

# The Windows Qt that scripts/windows-qt.sh built; it prints this folder.
if(NOT DEFINED DORVANE_WINDOWS_QT AND DEFINED ENV{DORVANE_WINDOWS_QT})
    set(DORVANE_WINDOWS_QT "$ENV{DORVANE_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${DORVANE_MINGW_TRIPLET})
if(DORVANE_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${DORVANE_WINDOWS_QT}")
    list(APPEND CMAKE_PREFIX_PATH "${DORVANE_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's moc, rcc and uic come from Debian's own Qt, which puts them in libexec
# and its CMake files in the architecture's folder.
set(QT_HOST_PATH /usr CACHE PATH "The Qt whose tools run on this machine")
file(GLOB dorvane_host_qt_info LIST_DIRECTORIES true /usr/lib/*/cmake/Qt6HostInfo)
list(GET dorvane_host_qt_info 0 dorvane_host_qt_info)
cmake_path(GET dorvane_host_qt_info PARENT_PATH dorvane_host_cmake_dir)
set(QT_HOST_PATH_CMAKE_DIR "${dorvane_host_cmake_dir}" CACHE PATH
    "The CMake files of the Qt whose tools run on this machine")
