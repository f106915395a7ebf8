# The window front end: SDL2 for the window, input and sound, OpenGL 3.3 through GLVND for
# drawing, Dear ImGui for the widgets, and Inter compiled into the binary.

if(NOT EMSCRIPTEN)  # the browser's page has its own (frontend/web/Web.cmake)
  find_package(SDL2 REQUIRED)
  set(OpenGL_GL_PREFERENCE GLVND)
  find_package(OpenGL REQUIRED COMPONENTS OpenGL)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()

# fonts-inter: Inter, drawn for screens, regular for text and bold for titles; only the characters
# Fonts.cpp asks ImGui for are kept, with the digits mapped to Inter's tabular figures.
set(VARENDA_FONT_DIRS /usr/share/fonts/opentype/inter /usr/local/share/fonts/opentype/inter)
find_file(VARENDA_INTER_REGULAR Inter-Regular.otf PATHS ${VARENDA_FONT_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(VARENDA_INTER_BOLD Inter-Bold.otf PATHS ${VARENDA_FONT_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# fonts-material-design-icons-iconfont: the icons buttons carry, only those drawn (kIconRanges)
set(VARENDA_ICON_DIRS /usr/share/fonts/truetype/material-design-icons-iconfont
                      /usr/local/share/fonts/truetype/material-design-icons-iconfont)
find_file(VARENDA_ICON_FONT MaterialIcons-Regular.ttf PATHS ${VARENDA_ICON_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# fonts-noto-core: the symbols, arrows and replacement character Inter lacks, only those kept
# (kSymbolRanges, kMathRanges, kReplacementRanges)
set(VARENDA_NOTO_DIRS /usr/share/fonts/truetype/noto /usr/local/share/fonts/truetype/noto)
find_file(VARENDA_NOTO_SYMBOLS NotoSansSymbols2-Regular.ttf PATHS ${VARENDA_NOTO_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(VARENDA_NOTO_SYMBOLS_MORE NotoSansSymbols-Regular.ttf PATHS ${VARENDA_NOTO_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(VARENDA_NOTO_MATH NotoSansMath-Regular.ttf PATHS ${VARENDA_NOTO_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(VARENDA_NOTO_SANS NotoSans-Regular.ttf PATHS ${VARENDA_NOTO_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# fonttools, with Debian's own interpreter (another python3 on the path may lack the module)
find_program(VARENDA_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(VARENDA_FONT_SUBSETS ${CMAKE_CURRENT_BINARY_DIR}/generated/fonts)
set(VARENDA_FONT_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/frontend/SubsetFont.py)
set(VARENDA_FONT_RANGES ${CMAKE_CURRENT_SOURCE_DIR}/frontend/Fonts.cpp)
set(VARENDA_SUBSET_REGULAR ${VARENDA_FONT_SUBSETS}/Inter-Regular.otf)
set(VARENDA_SUBSET_BOLD ${VARENDA_FONT_SUBSETS}/Inter-Bold.otf)
set(VARENDA_SUBSET_ICONS ${VARENDA_FONT_SUBSETS}/MaterialIcons.ttf)
set(VARENDA_SUBSET_SYMBOLS ${VARENDA_FONT_SUBSETS}/NotoSansSymbols2.ttf)
set(VARENDA_SUBSET_SYMBOLS_MORE ${VARENDA_FONT_SUBSETS}/NotoSansSymbols.ttf)
set(VARENDA_SUBSET_MATH ${VARENDA_FONT_SUBSETS}/NotoSansMath.ttf)
set(VARENDA_SUBSET_NOTO ${VARENDA_FONT_SUBSETS}/NotoSans.ttf)
add_custom_command(
  OUTPUT ${VARENDA_SUBSET_REGULAR} ${VARENDA_SUBSET_BOLD} ${VARENDA_SUBSET_ICONS} ${VARENDA_SUBSET_SYMBOLS}
         ${VARENDA_SUBSET_SYMBOLS_MORE} ${VARENDA_SUBSET_MATH} ${VARENDA_SUBSET_NOTO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VARENDA_FONT_SUBSETS}
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_INTER_REGULAR} ${VARENDA_SUBSET_REGULAR}
          ${VARENDA_FONT_RANGES} kRanges --tabular
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_INTER_BOLD} ${VARENDA_SUBSET_BOLD}
          ${VARENDA_FONT_RANGES} kRanges --tabular
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_ICON_FONT} ${VARENDA_SUBSET_ICONS}
          ${VARENDA_FONT_RANGES} kIconRanges
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_NOTO_SYMBOLS} ${VARENDA_SUBSET_SYMBOLS}
          ${VARENDA_FONT_RANGES} kSymbolRanges
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_NOTO_SYMBOLS_MORE} ${VARENDA_SUBSET_SYMBOLS_MORE}
          ${VARENDA_FONT_RANGES} kSymbolRanges
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_NOTO_MATH} ${VARENDA_SUBSET_MATH}
          ${VARENDA_FONT_RANGES} kMathRanges
  COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_NOTO_SANS} ${VARENDA_SUBSET_NOTO}
          ${VARENDA_FONT_RANGES} kReplacementRanges
  DEPENDS ${VARENDA_INTER_REGULAR} ${VARENDA_INTER_BOLD} ${VARENDA_ICON_FONT} ${VARENDA_NOTO_SYMBOLS}
          ${VARENDA_NOTO_SYMBOLS_MORE} ${VARENDA_NOTO_MATH} ${VARENDA_NOTO_SANS} ${VARENDA_FONT_SCRIPT} ${VARENDA_FONT_RANGES}
  COMMENT "Subsetting the fonts"
  VERBATIM)

# fonts-symbola: the web build's emoji (kEmojiRanges), in one colour like the text around them;
# the desktop's Dear ImGui keeps 16-bit characters, which hold no emoji.
set(VARENDA_EMBEDDED_FONT_FILES ${VARENDA_SUBSET_REGULAR} ${VARENDA_SUBSET_BOLD} ${VARENDA_SUBSET_ICONS}
    ${VARENDA_SUBSET_SYMBOLS} ${VARENDA_SUBSET_SYMBOLS_MORE} ${VARENDA_SUBSET_MATH} ${VARENDA_SUBSET_NOTO})
set(VARENDA_EMBEDDED_FONT_SYMBOLS kInterRegular kInterBold kMaterialIcons kNotoSymbols kNotoSymbolsMore kNotoMath kNotoSans)
if(EMSCRIPTEN)
  set(VARENDA_SYMBOLA_DIRS /usr/share/fonts/truetype/ancient-scripts /usr/local/share/fonts/truetype/ancient-scripts)
  find_file(VARENDA_SYMBOLA Symbola_hint.ttf PATHS ${VARENDA_SYMBOLA_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(VARENDA_SUBSET_SYMBOLA ${VARENDA_FONT_SUBSETS}/Symbola.ttf)
  add_custom_command(
    OUTPUT ${VARENDA_SUBSET_SYMBOLA}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARENDA_FONT_SUBSETS}
    COMMAND ${VARENDA_FONT_PYTHON} ${VARENDA_FONT_SCRIPT} ${VARENDA_SYMBOLA} ${VARENDA_SUBSET_SYMBOLA}
            ${VARENDA_FONT_RANGES} kEmojiRanges
    DEPENDS ${VARENDA_SYMBOLA} ${VARENDA_FONT_SCRIPT} ${VARENDA_FONT_RANGES}
    COMMENT "Subsetting the emoji"
    VERBATIM)
  list(APPEND VARENDA_EMBEDDED_FONT_FILES ${VARENDA_SUBSET_SYMBOLA})
  list(APPEND VARENDA_EMBEDDED_FONT_SYMBOLS kSymbola)
endif()
list(JOIN VARENDA_EMBEDDED_FONT_FILES "|" VARENDA_EMBEDDED_FONT_FILES_ARG)
list(JOIN VARENDA_EMBEDDED_FONT_SYMBOLS "|" VARENDA_EMBEDDED_FONT_SYMBOLS_ARG)

set(VARENDA_EMBEDDED_FONTS ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedFonts.cpp)
add_custom_command(
  OUTPUT ${VARENDA_EMBEDDED_FONTS}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${VARENDA_EMBEDDED_FONTS}
          "-DFILES=${VARENDA_EMBEDDED_FONT_FILES_ARG}" "-DSYMBOLS=${VARENDA_EMBEDDED_FONT_SYMBOLS_ARG}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/frontend/EmbedFiles.cmake
  DEPENDS ${VARENDA_EMBEDDED_FONT_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/frontend/EmbedFiles.cmake
  COMMENT "Embedding the fonts"
  VERBATIM)
target_sources(varenda_frontend PRIVATE ${VARENDA_EMBEDDED_FONTS})
target_include_directories(varenda_frontend PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/frontend)
if(EMSCRIPTEN)
  target_link_libraries(varenda_frontend PUBLIC PkgConfig::IMGUI PNG::PNG)
else()
  target_compile_definitions(varenda_frontend PRIVATE GL_GLEXT_PROTOTYPES=1)
  target_link_libraries(varenda_frontend PUBLIC PkgConfig::IMGUI SDL2::SDL2 OpenGL::OpenGL PNG::PNG)
endif()
