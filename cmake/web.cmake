# The web build's toolchain (preset web): Debian's emscripten, linking the libraries that
# scripts/web builds from Debian's source packages into build/web-libs/prefix.
set(LUMBRA_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${LUMBRA_EMSCRIPTEN_TOOLCHAIN})
  message(FATAL_ERROR "Debian's emscripten is not installed: scripts/web build installs it")
endif()
include(${LUMBRA_EMSCRIPTEN_TOOLCHAIN})

get_filename_component(LUMBRA_WEB_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../build/web-libs/prefix" ABSOLUTE)
if(NOT EXISTS ${LUMBRA_WEB_PREFIX}/.stamps)
  message(FATAL_ERROR "the web libraries are not built: run scripts/web libs")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${LUMBRA_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${LUMBRA_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${LUMBRA_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Static libraries: their own dependencies come along.
set(PKG_CONFIG_ARGN --static)

# The game throws and catches; emscripten leaves exceptions out unless asked. emscripten's
# libc++ (LLVM 13) is filled in where it lacks what the game uses (cmake/web-libcxx).
set(LUMBRA_WEB_LIBCXX ${CMAKE_CURRENT_LIST_DIR}/web-libcxx)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${LUMBRA_WEB_LIBCXX} -include ${LUMBRA_WEB_LIBCXX}/libcxx13-gaps.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# emscripten's linker runs node programs that load Debian's node modules by name.
foreach(dir /usr/share/nodejs /usr/lib/nodejs)
  if(EXISTS ${dir}/acorn/package.json)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${dir})
    set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${dir})
    break()
  endif()
endforeach()
