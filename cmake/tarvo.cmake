# Helpers shared by every folder of the build.

# tarvo_add_unit(<target> SOURCES ... LIBS ...): a static layer library.
function(tarvo_add_unit target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    # A layer whose sources have not landed yet still links.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
endfunction()

# tarvo_add_deliverable(<Deliverable> SOURCES ... LIBS ...): build/lib/lib<Deliverable>.so
function(tarvo_add_deliverable target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_LIBS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${target} PREFIX "lib")
  # Keep the export table to the entry point and resolve everything else inside.
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
endfunction()

# tarvo_add_test(<target> SOURCES ... LIBS ... [DEPENDS deliverables]): a GoogleTest binary.
# Tests run with TARVO_LIB_DIR pointing at build/lib so they can load deliverables as a host does.
function(tarvo_add_test target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${target} ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main ${CMAKE_DL_LIBS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    TARVO_LIB_DIR="${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
    TARVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(A_DEPENDS)
    add_dependencies(${target} ${A_DEPENDS})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# tarvo_add_bench(<target> SOURCES ... LIBS ...)
function(tarvo_add_bench target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main ${CMAKE_DL_LIBS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_definitions(${target} PRIVATE TARVO_LIB_DIR="${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
    TARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(A_DEPENDS)
    add_dependencies(${target} ${A_DEPENDS})
  endif()
endfunction()

# Subfolders of a folder that have a CMakeLists.txt, so parallel work adds folders without editing a list.
function(tarvo_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
