# Targets collect their sources by folder so that a new file needs no CMake edit. Each library
# target's include path is a folder of links to its own rooms only; the rooms below come with the
# libraries it links, so the compiler refuses an include of a room above (scripts/check-includes.sh
# checks the folders inside a room).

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
  # Our native libraries are shared libraries of their own (platform/native/CMakeLists.txt).
  list(FILTER sources EXCLUDE REGEX "/platform/native/")
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    # A room without code yet still gives dependants a target to link.
    add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(view ${CMAKE_BINARY_DIR}/include-views/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
  stonewake_warnings(${name})
endfunction()
