# Shared build rules: every folder is one static library; its tests live in tests/ beside it.

set(VQ_WARNINGS -Wall -Wextra -Wpedantic)
if(VQ_WERROR)
  list(APPEND VQ_WARNINGS -Werror)
endif()
# The game quotes single-precision results: never contract a*b+c into an fma.
set(VQ_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

if(VQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(vq_target_options target)
  target_compile_options(${target} PRIVATE ${VQ_WARNINGS} ${VQ_FLOAT_FLAGS})
endfunction()

# vq_library(NAME DEPS dep... TEST_DEPS dep...): every .cpp below the calling folder, tests/ excluded.
function(vq_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vq_target_options(${name})
  else()
    # A folder whose code is still to come (or headers only).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set(tests_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  if(EXISTS ${tests_dir})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${tests_dir}/*.cpp)
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
      vq_target_options(${name}_tests)
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "VQ_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;VQ_BUILD_DIR=${PROJECT_BINARY_DIR}")
    endif()
  endif()
endfunction()
