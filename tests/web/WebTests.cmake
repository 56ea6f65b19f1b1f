# The browser build's tests beyond the suites: the headless end-to-end scripts against the
# module under node (the same log lines as the native runner) and the page in headless
# Chromium through Playwright.
set(proud_node ${PROJECT_BINARY_DIR}/proud-node)
file(WRITE ${proud_node} "#!/bin/sh\nexec node --no-experimental-fetch ${PROJECT_BINARY_DIR}/site/proud.js \"$@\"\n")
file(CHMOD ${proud_node} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# desktop.sh needs a window; pages.sh checks the content, not the program.
foreach(stem app_start menu_content runner)
  add_test(NAME web.e2e.${stem} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${stem}.sh ${proud_node}
    ${PROJECT_SOURCE_DIR}/content)
endforeach()

# The HTTP client on the browser's fetch, which the browser test runs against its own server.
set(probe_dir ${PROJECT_BINARY_DIR}/http-probe)
add_executable(proud_http_probe ${CMAKE_CURRENT_SOURCE_DIR}/web/HttpProbe.cpp)
target_include_directories(proud_http_probe PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(proud_http_probe PRIVATE ${PROUD_WARNINGS})
proud_link_layers(proud_http_probe proud_platform)
proud_web_link_options(proud_http_probe)
set_target_properties(proud_http_probe PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${probe_dir})

add_test(NAME web.browser COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/browser.test.mjs ${PROJECT_BINARY_DIR}/site
  ${probe_dir})
set_tests_properties(web.browser PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${PROJECT_SOURCE_DIR}/web/node_modules;PROUD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
