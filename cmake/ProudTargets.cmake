# Helpers shared by the layer libraries, tests and benchmarks.

set(PROUD_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND PROUD_WARNINGS -Wshadow=local)
else()
  # clang (the fuzz targets): components overload lifecycle names on purpose, and typeid of
  # a dereferenced component is meant to be evaluated.
  list(APPEND PROUD_WARNINGS -Wno-overloaded-virtual -Wno-potentially-evaluated-expression)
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
  CURL::libcurl PkgConfig::LIBZIP PkgConfig::STB Threads::Threads)
target_compile_definitions(proud_thirdparty INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
  PROUD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# proud_layer(NAME DIRS...): a static library of every .cpp under the given directories.
function(proud_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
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
function(proud_link_layers target)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
  target_link_libraries(${target} PRIVATE proud_thirdparty)
endfunction()

set(PROUD_ALL_LAYERS proud_games proud_app proud_stagetools proud_platform)
