# The web build's test: scripts/build-web builds the page, then tests/web/web_test.py runs it in
# headless Chromium against scripts/serve-web.
option(VARENDA_WEB_TESTS "Build the web app and test it in headless Chromium" ON)
if(VARENDA_WEB_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME web_build COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web)
  set_tests_properties(web_build PROPERTIES FIXTURES_SETUP web_page TIMEOUT 1800)
  add_test(NAME web_browser COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/web/web_test.py)
  set_tests_properties(web_browser PROPERTIES FIXTURES_REQUIRED web_page TIMEOUT 900)
endif()
