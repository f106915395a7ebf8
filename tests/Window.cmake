# The window's tests (test_window, from tests/window) link the front end itself, and the smoke
# test runs the real binary under Xvfb.
if(TARGET test_window AND TARGET varenda_frontend)
  target_link_libraries(test_window PRIVATE varenda_frontend)
  target_include_directories(test_window PRIVATE ${PROJECT_SOURCE_DIR}/src/frontend)
endif()
