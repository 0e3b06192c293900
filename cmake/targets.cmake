# The kinds of target in this project. A target is made of the sources in its folder.

include(GoogleTest)

# The sources of the current folder and of those subfolders that are no target of their own.
function(kx9_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.rc)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
  list(REMOVE_ITEM nested CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kx9_library(<target> [LINKS <library>...]): a layer that DLLs and tests link.
function(kx9_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  kx9_folder_sources(sources)
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# kx9_dll(<target> FILE <name> EXPORTS <def file> [APART_IN <folder>] [LINKS <library>...]): a DLL
# beside the programs, or in a folder below them where the loader does not find it by itself.
function(kx9_dll target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;EXPORTS;APART_IN" "LINKS")
  kx9_folder_sources(sources)
  add_library(${target} SHARED ${sources} ${arg_EXPORTS})
  target_link_libraries(${target} PRIVATE kx9_runtime ${arg_LINKS})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${arg_FILE} SUFFIX .DLL)
  if(arg_APART_IN)
    set_target_properties(${target} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_APART_IN}")
  endif()
endfunction()

# kx9_ship_dll(<target> DESCRIPTION <text> [FOLDER <folder>]): gives a DLL its version information
# and puts it among what ships.
function(kx9_ship_dll target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;FOLDER" "")
  get_target_property(file_name ${target} OUTPUT_NAME)
  string(REPLACE "." "," version_numbers ${PROJECT_VERSION})
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version.rc.in" version.rc @ONLY)
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/version.rc")
  # On a host's stack a double may lie at any multiple of four. The processor does not mind, but
  # the run-time checks would trap.
  target_compile_options(${target} PRIVATE
                         $<$<AND:$<CONFIG:Debug>,$<COMPILE_LANGUAGE:CXX>>:-mincoming-stack-boundary=2>)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KX9_DIST_DIR}/${arg_FOLDER}")
endfunction()

# kx9_ship_text(<target> <name> [FOLDER <folder>]): ships a file of resources/ with a DLL, in the
# hosts' code page and with their line ends.
function(kx9_ship_text target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FOLDER" "")
  set(source "${PROJECT_SOURCE_DIR}/resources/${name}")
  cmake_path(APPEND KX9_DIST_DIR ${arg_FOLDER} OUTPUT_VARIABLE folder)
  add_custom_command(
    OUTPUT "${folder}/${name}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND iconv --from-code=UTF-8 --to-code=CP1252 --output=${folder}/${name} "${source}"
    COMMAND sed --in-place [[s/\r*$/\r/]] "${folder}/${name}"
    DEPENDS "${source}"
    VERBATIM)
  add_custom_target(ship_${name} DEPENDS "${folder}/${name}")
  add_dependencies(${target} ship_${name})
endfunction()

# kx9_import_library(<target> <def file>): links a DLL that we know only by its ordinals.
function(kx9_import_library target def_file)
  set(archive "${CMAKE_CURRENT_BINARY_DIR}/lib${target}.a")
  add_custom_command(
    OUTPUT "${archive}"
    COMMAND ${CMAKE_DLLTOOL} --input-def "${CMAKE_CURRENT_SOURCE_DIR}/${def_file}" --output-lib "${archive}"
    DEPENDS ${def_file})
  add_library(${target} INTERFACE "${archive}")
  target_link_libraries(${target} INTERFACE "${archive}")
endfunction()

# kx9_tests(<target> [LINKS <library>...] [LOADS <dll target>...] [PROPERTIES <name> <value>...]):
# a test program. CTest runs each of its tests in a process of its own.
function(kx9_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;LOADS;PROPERTIES")
  kx9_folder_sources(sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_LINKS} GTest::gmock_main)
  if(arg_LOADS)
    add_dependencies(${target} ${arg_LOADS})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ${arg_PROPERTIES})
endfunction()

# kx9_demo(<name> [LINKS <library>...]): the program <name>_demo, which scripts/demo runs.
function(kx9_demo name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  add_executable(${name}_demo ${name}_demo.cpp)
  target_link_libraries(${name}_demo PRIVATE ${arg_LINKS})
endfunction()

# kx9_benchmark(<name> [LINKS <library>...]): the program <name>_bench, which scripts/bench runs.
function(kx9_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  add_executable(${name}_bench ${name}_bench.cpp)
  target_link_libraries(${name}_bench PRIVATE ${arg_LINKS})
endfunction()
