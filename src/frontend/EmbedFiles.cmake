# Writes OUTPUT, a C++ source holding each file of FILES as a byte array named by SYMBOLS,
# in namespace varenda::frontend::embedded, with its size as <symbol>Size. Both lists are
# separated by "|".

string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" SYMBOLS "${SYMBOLS}")

set(text "// Generated at build time from the font files; do not edit.\n#include <cstddef>\n\nnamespace varenda::frontend::embedded {\n")
list(LENGTH FILES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET FILES ${i} file)
  list(GET SYMBOLS ${i} symbol)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Sixteen bytes to a line keeps the generated file readable and the compiler fast.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(APPEND text "extern const unsigned char ${symbol}[];\nextern const std::size_t ${symbol}Size;\n"
                     "alignas(4) const unsigned char ${symbol}[] = {\n${bytes}\n};\n"
                     "const std::size_t ${symbol}Size = ${size};\n")
endforeach()
string(APPEND text "}  // namespace varenda::frontend::embedded\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
