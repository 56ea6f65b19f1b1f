# Helpers shared by the layer libraries, tests and benchmarks.

set(PROUD_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND PROUD_WARNINGS -Wshadow=local)
else()
  # clang (the fuzz targets and em++): components overload lifecycle names on purpose, and
  # typeid of a dereferenced component is meant to be evaluated.
  list(APPEND PROUD_WARNINGS -Wno-overloaded-virtual -Wno-potentially-evaluated-expression)
  if(EMSCRIPTEN)
    # The experimental coroutine header is the only one libc++ 13 has.
    list(APPEND PROUD_WARNINGS -Wno-deprecated-experimental-coroutine)
  endif()
endif()
if(PROUD_WERROR)
  list(APPEND PROUD_WARNINGS -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports std::string copies at -O3 as overlapping (a known false positive).
    list(APPEND PROUD_WARNINGS -Wno-error=restrict)
  endif()
endif()

# Every layer sees the whole source tree and every third-party library. Layers do not link
# each other: programs link all layers at once (proud_link_layers), so the registration of
# component types in static initialisers is never dropped.
add_library(proud_thirdparty INTERFACE)
target_include_directories(proud_thirdparty INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(proud_thirdparty INTERFACE glm::glm nlohmann_json::nlohmann_json pugixml::pugixml
  PkgConfig::LIBZIP PkgConfig::STB Threads::Threads)
if(EMSCRIPTEN)
  # The browser build: one unthreaded WebAssembly module; C++ exceptions are on.
  target_compile_options(proud_thirdparty INTERFACE -fexceptions)
  target_link_options(proud_thirdparty INTERFACE -fexceptions)
else()
  target_link_libraries(proud_thirdparty INTERFACE CURL::libcurl)
endif()
target_compile_definitions(proud_thirdparty INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
  PROUD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# proud_layer(NAME DIRS... [EXCLUDE files...]): a static library of every .cpp under the given
# directories, but the excluded ones (paths relative to the current source folder).
function(proud_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${PROUD_WARNINGS})
  target_link_libraries(${name} PUBLIC proud_thirdparty)
endfunction()

# Layers register their component types from static initialisers: link them whole.
if(EMSCRIPTEN)
  # emscripten's JavaScript optimiser needs Debian's node modules when it links.
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  # CMake knows no whole-archive linking for emscripten; its linker takes the GNU flags.
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()
function(proud_link_layers target)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
  target_link_libraries(${target} PRIVATE proud_thirdparty)
endfunction()

set(PROUD_ALL_LAYERS proud_games proud_app proud_stagetools proud_platform)

# proud_web_link_options(TARGET): links a program of the browser build (WebGL2, IndexedDB,
# the file system under node), which also runs under node and exits with main's code there.
function(proud_web_link_options target)
  target_link_options(${target} PRIVATE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=web,node -lidbfs.js -lnodefs.js
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
    "--extern-pre-js=${PROJECT_SOURCE_DIR}/platform/backends/web/NodeFolders.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/platform/backends/web/NodeFolders.js)
endfunction()
