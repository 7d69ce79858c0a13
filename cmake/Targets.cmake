# Each folder is one target, made of the sources that lie in it.

function(marrowfen_sources out)
  set(patterns *.cpp *.h)
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(marrowfen_use_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  add_dependencies(${target} forms)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/res)
  target_link_libraries(${target} PUBLIC Qt6::Widgets)

  # moc runs again when a file of the configuration changes, but not when the glob merely
  # finds a new source. This makes the list of sources such a file.
  get_target_property(sources ${target} SOURCES)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  file(CONFIGURE OUTPUT ${list} CONTENT "${sources}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
endfunction()

# marrowfen_library(name [SHARED] [QT] [FOLDERS subfolder...] [LINK target...])
function(marrowfen_library name)
  cmake_parse_arguments(ARG "SHARED;QT" "" "FOLDERS;LINK" ${ARGN})
  marrowfen_sources(sources ${ARG_FOLDERS})
  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    set_property(GLOBAL APPEND PROPERTY MARROWFEN_SHARED_LIBRARIES ${name})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  if(ARG_QT)
    marrowfen_use_qt(${name})
  endif()
endfunction()

# A shared library that shows its upper-case C functions and nothing else.
function(marrowfen_export_c_interface target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  target_link_options(${target} PRIVATE LINKER:--version-script=${script})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON LINK_DEPENDS ${script})
endfunction()

# marrowfen_test(name [FOLDERS subfolder...] LINK target...)
# One of the targets brings main(): GTest::gtest_main, or the one for tests with windows.
function(marrowfen_test name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
  marrowfen_sources(sources ${ARG_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()
