# The browser front end: the desktop window's SDL files give way to the page's (frontend/web),
# and VarendaWebLink links the app as the page's WebAssembly module, beside the page files.

list(FILTER VARENDA_FRONTEND_SOURCES EXCLUDE REGEX "/frontend/(Window|WindowHost|SoundDevice|DesktopShareSheet)\\.cpp$")
file(GLOB VARENDA_WEB_FRONTEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/frontend/web/*.cpp)
list(APPEND VARENDA_FRONTEND_SOURCES ${VARENDA_WEB_FRONTEND_SOURCES})

set(VARENDA_WEB_OUTPUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder the page is built into")

function(VarendaWebLink target)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/frontend/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME varenda SUFFIX ".js"
                        RUNTIME_OUTPUT_DIRECTORY ${VARENDA_WEB_OUTPUT})
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,UTF8ToString]
    "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
    -lidbfs.js
    --js-library ${web}/varenda-page.js
    --pre-js ${web}/pre.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/varenda-page.js ${web}/pre.js)
endfunction()
