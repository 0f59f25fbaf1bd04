# Targets collect their sources by folder so that a new file needs no CMake edit.

function(stonewake_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Woverloaded-virtual)
  if(STONEWAKE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(stonewake_library name)
  set(sources "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    # A room without code yet still gives dependants a target to link.
    add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  stonewake_warnings(${name})
endfunction()
