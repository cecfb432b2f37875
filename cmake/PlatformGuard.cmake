# Above platform/ only the engine's public headers are in reach: a file of Tovi/, game/ or app/
# that includes a header of a library the engine wraps, or a platform header that is not in a
# module's include/ folder, stops the build. The game's own include root (the source tree) and
# the compiler's default path (/usr/include, or the web build's prefix, which the JSON library's
# path names) would find them; so a folder searched first holds a header of the same name for
# each of them, an #error that says whose it is.
set_property(GLOBAL PROPERTY PLATFORM_GUARD_DIR ${CMAKE_BINARY_DIR}/platform-guard)
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/platform-guard)

function(platform_guard_header spelling owner)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/platform-guard/${spelling} CONTENT
       "#error \"<${spelling}> is ${owner}: above platform/ include only headers of platform/<module>/include\"\n")
endfunction()

# The wrapped libraries' headers, as they are spelled below a folder of the default path or of
# the libraries' own paths.
get_property(guard_libraries GLOBAL PROPERTY PLATFORM_LIBRARIES)
set(guard_roots ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
foreach(library ${guard_libraries})
  get_target_property(dirs ${library} INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    list(APPEND guard_roots ${dirs})
  endif()
endforeach()
list(FILTER guard_roots EXCLUDE REGEX "\\$<")
list(REMOVE_DUPLICATES guard_roots)
set(guard_SDL2 SDL2/*.h)
set(guard_Box2D box2d/*.h)
set(guard_SQLite sqlite3*.h)
set(guard_OpenSSL openssl/*.h)
set(guard_Vorbis vorbis/*.h)
set(guard_Ogg ogg/*.h)
foreach(library SDL2 Box2D SQLite OpenSSL Vorbis Ogg)
  set(found)
  foreach(root ${guard_roots})
    file(GLOB headers RELATIVE ${root} ${root}/${guard_${library}})
    list(APPEND found ${headers})
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no header of ${library} below ${guard_roots}: the platform guard would not hold")
  endif()
  if(library STREQUAL "SDL2")
    # SDL's folder is on its own path, so its headers are also spelled without it.
    list(TRANSFORM found REPLACE "^SDL2/" "" OUTPUT_VARIABLE bare)
    list(APPEND found ${bare})
  endif()
  list(REMOVE_DUPLICATES found)
  foreach(header ${found})
    platform_guard_header(${header} "${library}'s")
  endforeach()
endforeach()

# The modules' internal and private headers, spelled by their folders from the source tree.
get_property(guard_modules GLOBAL PROPERTY PLATFORM_MODULES)
foreach(target ${guard_modules})
  string(REGEX REPLACE "^platform_" "" module ${target})
  file(GLOB_RECURSE internal CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/${module}/internal/*.h)
  foreach(header ${internal})
    platform_guard_header(${header} "the engine's own (${module})")
  endforeach()
  file(GLOB private CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform/${module}/src/*.h)
  foreach(header ${private})
    platform_guard_header(${header} "the ${module} module's own")
  endforeach()
endforeach()

# Called for every library and program above platform/: their own files see only the
# platform's public headers.
function(platform_guard target)
  get_property(dir GLOBAL PROPERTY PLATFORM_GUARD_DIR)
  target_include_directories(${target} BEFORE PRIVATE ${dir})
endfunction()
