# One static library per source folder, linked only along the arrows the caller names.
#
#   folder_library(NAME SOURCES src... [DEPENDS lib...])
#
# A folder without sources yields no library (its headers stay reachable through the source
# root). Dependencies that do not exist yet are skipped, so a folder may name a later one.
function(folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  if(NOT arg_SOURCES)
    return()
  endif()
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep IN LISTS arg_DEPENDS)
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()

# The sources of one top-level folder, recursively; empty when the folder is missing.
function(folder_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
