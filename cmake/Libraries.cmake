find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 egl glesv2 openal stb freetype2 harfbuzz yaml-cpp fmt)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3 libcurl libmd)

# Sets `variable` to the .cpp files below the given folders.
function(find_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Classes register themselves with the content loader, so nothing refers to most object files by name.
# Programs therefore link our libraries whole.
function(link_whole target)
  list(JOIN ARGN "," libraries)
  # The override settles it for a library that another one links in the plain way.
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${libraries}")
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libraries}>")
endfunction()
