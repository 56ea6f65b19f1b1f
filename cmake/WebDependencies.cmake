# Third-party libraries of the browser build (emcmake): built for WebAssembly from Debian's
# source packages by scripts/build-wasm-libs.sh into a cache folder outside the tree, which is
# made at configure time when absent. They get the target names of the desktop build.
if(DEFINED ENV{PROUD_WASM_LIBS})
  set(wasm_libs_default "$ENV{PROUD_WASM_LIBS}")
else()
  set(wasm_libs_default "$ENV{HOME}/.cache/proud-wasm")
endif()
set(PROUD_WASM_LIBS "${wasm_libs_default}" CACHE PATH "Folder of the WebAssembly libraries")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PROUD_WASM_LIBS=${PROUD_WASM_LIBS} ${PROJECT_SOURCE_DIR}/scripts/build-wasm-libs.sh
  RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "scripts/build-wasm-libs.sh could not build the WebAssembly libraries")
endif()

# proud_wasm_library(TARGET [ARCHIVES...]): an imported target over the cache folder.
function(proud_wasm_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PROUD_WASM_LIBS}/include"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${PROUD_WASM_LIBS}/include")
  set(archives)
  foreach(name IN LISTS ARGN)
    list(APPEND archives "${PROUD_WASM_LIBS}/lib/lib${name}.a")
  endforeach()
  if(archives)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}")
  endif()
endfunction()

proud_wasm_library(glm::glm)
proud_wasm_library(nlohmann_json::nlohmann_json)
proud_wasm_library(PkgConfig::STB stb)
proud_wasm_library(pugixml::pugixml pugixml)
proud_wasm_library(PkgConfig::LIBZIP zip z)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
if(PROUD_TESTS)
  proud_wasm_library(GTest::gtest gtest)
  proud_wasm_library(GTest::gmock gmock)
endif()
