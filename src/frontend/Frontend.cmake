# The window front end: SDL2 for the window, input and sound, OpenGL 3.3 through GLVND for
# drawing, Dear ImGui for the widgets, and DejaVu Sans compiled into the binary.

if(NOT EMSCRIPTEN)  # the browser's page has its own (frontend/web/Web.cmake)
  find_package(SDL2 REQUIRED)
  set(OpenGL_GL_PREFERENCE GLVND)
  find_package(OpenGL REQUIRED COMPONENTS OpenGL)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()

# fonts-dejavu-core
set(VARENDA_FONT_DIRS /usr/share/fonts/truetype/dejavu /usr/local/share/fonts/truetype/dejavu)
find_file(VARENDA_FONT_REGULAR DejaVuSans.ttf PATHS ${VARENDA_FONT_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(VARENDA_FONT_BOLD DejaVuSans-Bold.ttf PATHS ${VARENDA_FONT_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(VARENDA_EMBEDDED_FONTS ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedFonts.cpp)
add_custom_command(
  OUTPUT ${VARENDA_EMBEDDED_FONTS}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${VARENDA_EMBEDDED_FONTS}
          "-DFILES=${VARENDA_FONT_REGULAR}|${VARENDA_FONT_BOLD}"
          "-DSYMBOLS=kDejaVuSans|kDejaVuSansBold"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/frontend/EmbedFiles.cmake
  DEPENDS ${VARENDA_FONT_REGULAR} ${VARENDA_FONT_BOLD} ${CMAKE_CURRENT_SOURCE_DIR}/frontend/EmbedFiles.cmake
  COMMENT "Embedding the DejaVu Sans fonts"
  VERBATIM)

target_sources(varenda_frontend PRIVATE ${VARENDA_EMBEDDED_FONTS})
target_include_directories(varenda_frontend PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/frontend)
if(EMSCRIPTEN)
  target_link_libraries(varenda_frontend PUBLIC PkgConfig::IMGUI PNG::PNG)
else()
  target_compile_definitions(varenda_frontend PRIVATE GL_GLEXT_PROTOTYPES=1)
  target_link_libraries(varenda_frontend PUBLIC PkgConfig::IMGUI SDL2::SDL2 OpenGL::OpenGL PNG::PNG)
endif()
