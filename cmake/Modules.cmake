# A module is one folder of a layer built as one library named ws_<layer>_<folder>.
# Its sources are every .cpp in the folder (recursively); includes are rooted at the repository,
# so code writes #include "platform/core/SceneObject.h".

set(WATERSORT_WARNINGS -Wall -Wextra -Werror)

function(ws_target_defaults target)
  target_compile_options(${target} PRIVATE ${WATERSORT_WARNINGS})
endfunction()

# Sanitizers must be on for every target of a sanitized build, so link options propagate too.
if(WATERSORT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ws_module(<layer> <folder> DEPS <targets...>)
function(ws_module layer folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target ws_${layer}_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    ws_target_defaults(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY WS_${layer}_MODULES ${target})
endfunction()

# Adds every sub-folder of the current folder that has its own CMakeLists.txt, then an
# INTERFACE target ws_<layer> that links all of the layer's modules.
function(ws_layer layer)
  ws_add_child_dirs()
  get_property(modules GLOBAL PROPERTY WS_${layer}_MODULES)
  add_library(ws_${layer} INTERFACE)
  target_link_libraries(ws_${layer} INTERFACE ${modules})
endfunction()

# ws_gtest(<name> SOURCES <files...> DEPS <targets...>): one GoogleTest executable registered with ctest.
function(ws_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE WATERSORT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             WATERSORT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  ws_target_defaults(${name})
  # Each build tree gets its own temporary folder, so test runs of two builds at once (default and
  # asan, or two developers' trees) never share files.
  set(temp_folder ${PROJECT_BINARY_DIR}/test-tmp)
  file(MAKE_DIRECTORY ${temp_folder})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
                       ENVIRONMENT "WATERSORT_ASSETS=${PROJECT_SOURCE_DIR}/assets/Resources"
                       ENVIRONMENT_MODIFICATION "TEST_TMPDIR=set:${temp_folder}/")
endfunction()

# Adds every sub-folder of the current folder that has its own CMakeLists.txt.
function(ws_add_child_dirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
