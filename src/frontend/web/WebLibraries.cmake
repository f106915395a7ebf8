# The libraries of the web build, compiled with Emscripten from Debian's source packages
# (unpacked by scripts/web-sources into VARENDA_WEB_SOURCES): Dear ImGui, Bullet, zlib and
# libpng. Each is given the target name its desktop package gives, so the app's own CMake files
# link the same names in both builds. nlohmann-json is header-only and comes from the machine.

set(VARENDA_WEB_SOURCES "" CACHE PATH "Folder with the unpacked Debian sources of the web build's libraries")
if(NOT IS_DIRECTORY "${VARENDA_WEB_SOURCES}/imgui")
  message(FATAL_ERROR "VARENDA_WEB_SOURCES must name the folder that scripts/web-sources filled")
endif()
set(src ${VARENDA_WEB_SOURCES})

# What the web build's C++ library lacks of C++20 (frontend/web/compat).
add_compile_options(-isystem ${CMAKE_CURRENT_LIST_DIR}/compat -Wno-deprecated-experimental-coroutine)

# Third-party code keeps its own warnings out of the app's build output.
set(VARENDA_WEB_LIBRARY_FLAGS -w -O2)

add_library(web_zlib STATIC
  ${src}/zlib/adler32.c ${src}/zlib/compress.c ${src}/zlib/crc32.c ${src}/zlib/deflate.c
  ${src}/zlib/inffast.c ${src}/zlib/inflate.c ${src}/zlib/inftrees.c ${src}/zlib/trees.c
  ${src}/zlib/uncompr.c ${src}/zlib/zutil.c)
target_include_directories(web_zlib SYSTEM PUBLIC ${src}/zlib)
target_compile_options(web_zlib PRIVATE ${VARENDA_WEB_LIBRARY_FLAGS})

# libpng's configuration header is the one its sources ship for ordinary builds.
set(pngconf ${CMAKE_CURRENT_BINARY_DIR}/web-png)
configure_file(${src}/libpng1.6/scripts/pnglibconf.h.prebuilt ${pngconf}/pnglibconf.h COPYONLY)
add_library(web_png STATIC
  ${src}/libpng1.6/png.c ${src}/libpng1.6/pngerror.c ${src}/libpng1.6/pngget.c ${src}/libpng1.6/pngmem.c
  ${src}/libpng1.6/pngpread.c ${src}/libpng1.6/pngread.c ${src}/libpng1.6/pngrio.c ${src}/libpng1.6/pngrtran.c
  ${src}/libpng1.6/pngrutil.c ${src}/libpng1.6/pngset.c ${src}/libpng1.6/pngtrans.c ${src}/libpng1.6/pngwio.c
  ${src}/libpng1.6/pngwrite.c ${src}/libpng1.6/pngwtran.c ${src}/libpng1.6/pngwutil.c)
target_include_directories(web_png SYSTEM PUBLIC ${src}/libpng1.6 ${pngconf})
target_compile_options(web_png PRIVATE ${VARENDA_WEB_LIBRARY_FLAGS})
target_link_libraries(web_png PUBLIC web_zlib)
add_library(PNG::PNG ALIAS web_png)

# Bullet's own one-file builds of the three parts the app uses.
add_library(web_bullet STATIC
  ${src}/bullet/src/btLinearMathAll.cpp ${src}/bullet/src/btBulletCollisionAll.cpp
  ${src}/bullet/src/btBulletDynamicsAll.cpp)
target_include_directories(web_bullet SYSTEM PUBLIC ${src}/bullet/src)
target_compile_options(web_bullet PRIVATE ${VARENDA_WEB_LIBRARY_FLAGS})
add_library(PkgConfig::BULLET ALIAS web_bullet)

# Dear ImGui with its OpenGL 3 backend (which speaks OpenGL ES 3 for WebGL 2) and std::string
# helpers; the browser's input is fed by the web host itself.
add_library(web_imgui STATIC
  ${src}/imgui/imgui.cpp ${src}/imgui/imgui_draw.cpp ${src}/imgui/imgui_tables.cpp
  ${src}/imgui/imgui_widgets.cpp ${src}/imgui/backends/imgui_impl_opengl3.cpp
  ${src}/imgui/misc/cpp/imgui_stdlib.cpp)
target_include_directories(web_imgui SYSTEM PUBLIC ${src}/imgui ${src}/imgui/misc/cpp)
# Characters are 32-bit, so that emoji typed on a phone reach the fields whole (PUBLIC: every
# file that includes imgui.h must agree on the size of ImWchar).
target_compile_definitions(web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3 IMGUI_DISABLE_DEMO_WINDOWS IMGUI_DISABLE_METRICS_WINDOW
                                             IMGUI_USE_WCHAR32)
target_compile_options(web_imgui PRIVATE ${VARENDA_WEB_LIBRARY_FLAGS})
add_library(PkgConfig::IMGUI ALIAS web_imgui)

# Only the json headers of the machine's /usr/include, so that no other host header reaches
# the compiler.
find_path(VARENDA_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(jsonroot ${CMAKE_CURRENT_BINARY_DIR}/web-json)
file(MAKE_DIRECTORY ${jsonroot})
file(CREATE_LINK ${VARENDA_JSON_INCLUDE}/nlohmann ${jsonroot}/nlohmann SYMBOLIC)
add_library(web_json INTERFACE)
target_include_directories(web_json SYSTEM INTERFACE ${jsonroot})
add_library(nlohmann_json::nlohmann_json ALIAS web_json)
