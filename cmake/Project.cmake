# Shared build rules: every folder is one static library; its tests live in tests/ beside it.

# -Wshadow: a parameter or local never hides a member or an outer name; the inner one is renamed.
set(VQ_WARNINGS -Wall -Wextra -Wpedantic -Wshadow)
if(VQ_WERROR)
  list(APPEND VQ_WARNINGS -Werror)
endif()
# The game quotes single-precision results: never contract a*b+c into an fma.
set(VQ_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

if(VQ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VQ_FUZZ needs clang++ (libFuzzer); the fuzz preset sets it")
  endif()
  # Everything is instrumented for the fuzzer's coverage; only the fuzz targets link libFuzzer's
  # main (fuzz/CMakeLists.txt). -O1 keeps the runs quick and the stacks readable. clang 14 cannot
  # emit the function-type check's prologue for coroutines under coverage ("Cannot represent a
  # difference across sections"), so that one check of the undefined-behaviour set stays off.
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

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
  vq_layer_folder(${CMAKE_CURRENT_SOURCE_DIR} ${name})
  set(tests_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  if(EXISTS ${tests_dir})
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${tests_dir}/*.cpp)
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      vq_layer_folder(${tests_dir} ${name}_tests)
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
      vq_target_options(${name}_tests)
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "VQ_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;VQ_BUILD_DIR=${PROJECT_BINARY_DIR}")
    endif()
  endif()
endfunction()

# --- The layer map -------------------------------------------------------------------------------
# Every folder of code belongs to the target built from it (the nearest folder that has one), and
# may include only the headers of the targets that target links, transitively. The graph is the one
# the CMake files give: at the end of configuring, vq_write_layer_map writes it as layer-map.cmake
# in the build folder, and cmake/CheckLayers.cmake holds every source of the tree to it.

# A folder of the tree and the target whose code it holds (vq_library calls it for its folders).
function(vq_layer_folder folder target)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  set_property(GLOBAL APPEND PROPERTY VQ_LAYER_FOLDERS "${relative}=${target}")
endfunction()

function(vq_collect_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    vq_collect_targets(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Of the links given after `out`, the targets of this project (imported packages, link flags and
# generator expressions dropped).
function(vq_own_targets out)
  set(own "")
  foreach(link ${ARGN})
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        list(APPEND own ${link})
      endif()
    endif()
  endforeach()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# The targets `target` links directly, our own only (imported packages and link flags dropped).
function(vq_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(private ${target} LINK_LIBRARIES)
    if(private)
      list(APPEND links ${private})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  vq_own_targets(own ${links})
  list(REMOVE_DUPLICATES own)
  set(${out} ${own} PARENT_SCOPE)
endfunction()

function(vq_write_layer_map)
  vq_collect_targets(${PROJECT_SOURCE_DIR} targets)
  get_property(folders GLOBAL PROPERTY VQ_LAYER_FOLDERS)
  # Targets made outside vq_library own the folders of their sources.
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    if(NOT "${folders}" MATCHES "=${target}(;|$)")
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source ${sources})
        if(NOT IS_ABSOLUTE ${source})
          set(source ${source_dir}/${source})
        endif()
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
        list(APPEND folders "${relative}=${target}")
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(text "# Written by CMake at configure time (cmake/Project.cmake); checked by cmake/CheckLayers.cmake.\n")
  string(APPEND text "set(VQ_LAYER_FOLDERS \"${folders}\")\n")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    # Everything the target reaches: its own links, then what each of them passes on.
    vq_direct_links(${target} pending)
    set(reached ${target})
    while(pending)
      list(POP_FRONT pending next)
      if(next IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${next})
      get_target_property(interface ${next} INTERFACE_LINK_LIBRARIES)
      if(interface)
        vq_own_targets(passed ${interface})
        list(APPEND pending ${passed})
      endif()
    endwhile()
    string(APPEND text "set(VQ_LAYER_REACHES_${target} \"${reached}\")\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layer-map.cmake "${text}")
endfunction()

function(vq_layer_map_and_check)
  vq_write_layer_map()
  add_test(NAME LayerMap.EveryIncludeIsOfADependency
           COMMAND ${CMAKE_COMMAND} -DVQ_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -DVQ_LAYER_MAP=${PROJECT_BINARY_DIR}/layer-map.cmake -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vq_layer_map_and_check)
