# tessimo_font_subset(OUTPUT FILE [TEXTS HEADER] [UNHINTED]): a build rule that
# cuts Liberation Sans Regular (Debian's fonts-liberation2) down to "Tessimo
# Sans", the characters a German interface uses (or only those of HEADER's
# string literals and the digits), as .ttf or .woff2 by FILE's extension;
# UNHINTED drops the hinting. HarfBuzz's hb-subset cuts it, a Python script of
# the standard library alone renames it, woff2_compress packs a .woff2.
set(TESSIMO_FONT_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "Liberation Sans Regular, from which the built-in font is cut")
set(TESSIMO_FONT_PYTHON /usr/bin/python3
    CACHE FILEPATH "Python 3, which renames the cut font (its standard library is enough)")
find_program(TESSIMO_HB_SUBSET hb-subset DOC "HarfBuzz's subsetter (Debian's libharfbuzz-bin)")
find_program(TESSIMO_WOFF2_COMPRESS woff2_compress DOC "The WOFF2 packer, for the page (Debian's woff2)")

function(tessimo_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 F "UNHINTED" "OUTPUT;TEXTS" "")
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(options --hb-subset ${TESSIMO_HB_SUBSET})
  if(F_OUTPUT MATCHES "\\.woff2$")
    if(NOT TESSIMO_WOFF2_COMPRESS)
      message(FATAL_ERROR "${F_OUTPUT} needs woff2_compress (Debian's woff2)")
    endif()
    list(APPEND options --woff2-compress ${TESSIMO_WOFF2_COMPRESS})
  endif()
  if(F_TEXTS)
    list(APPEND options --texts ${F_TEXTS})
  endif()
  if(F_UNHINTED)
    list(APPEND options --unhinted)
  endif()
  add_custom_command(OUTPUT ${F_OUTPUT}
    COMMAND ${TESSIMO_FONT_PYTHON} ${here}/subset_font.py ${TESSIMO_FONT_SOURCE} ${F_OUTPUT} ${options}
    DEPENDS ${here}/subset_font.py ${here}/sfnt_names.py ${TESSIMO_FONT_SOURCE} ${F_TEXTS}
    COMMENT "Cutting Tessimo Sans from Liberation Sans"
    VERBATIM)
endfunction()

# Whether this machine can cut the font: the source font, hb-subset and a
# Python. A build without them (TESSIMO_BUILTIN_FONT=OFF) still makes the
# game, which then lays out right only where Liberation Sans is installed.
set(found OFF)
if(EXISTS ${TESSIMO_FONT_SOURCE} AND EXISTS ${TESSIMO_FONT_PYTHON} AND TESSIMO_HB_SUBSET)
  set(found ON)
endif()
set(TESSIMO_FONT_TOOLS_FOUND ${found})
option(TESSIMO_BUILTIN_FONT "Carry Tessimo Sans in the program, for machines without Liberation Sans"
  ${TESSIMO_FONT_TOOLS_FOUND})
if(TESSIMO_BUILTIN_FONT AND NOT TESSIMO_FONT_TOOLS_FOUND)
  message(FATAL_ERROR "The built-in font needs ${TESSIMO_FONT_SOURCE} (fonts-liberation2), "
    "hb-subset (libharfbuzz-bin) and ${TESSIMO_FONT_PYTHON}; or -DTESSIMO_BUILTIN_FONT=OFF")
endif()
