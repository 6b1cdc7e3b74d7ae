# tessimo_font_subset(OUTPUT FILE [TEXTS HEADER] [UNHINTED]): a build rule that
# cuts Liberation Sans Regular (Debian's fonts-liberation2) down to "Tessimo
# Sans", the characters a German interface uses (or only those of HEADER's
# string literals and the digits), as .ttf or .woff2 by FILE's extension;
# UNHINTED drops the hinting.
set(TESSIMO_FONT_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "Liberation Sans Regular, from which the built-in font is cut")
set(TESSIMO_FONT_PYTHON /usr/bin/python3
    CACHE FILEPATH "A Python with fontTools (Debian's python3-fonttools)")

function(tessimo_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 F "UNHINTED" "OUTPUT;TEXTS" "")
  set(options)
  if(F_TEXTS)
    list(APPEND options --texts ${F_TEXTS})
  endif()
  if(F_UNHINTED)
    list(APPEND options --unhinted)
  endif()
  add_custom_command(OUTPUT ${F_OUTPUT}
    COMMAND ${TESSIMO_FONT_PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset_font.py
            ${TESSIMO_FONT_SOURCE} ${F_OUTPUT} ${options}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset_font.py ${TESSIMO_FONT_SOURCE} ${F_TEXTS}
    COMMENT "Cutting Tessimo Sans from Liberation Sans"
    VERBATIM)
endfunction()

# Whether this machine can cut the font: the source font and a Python with
# fontTools. A build without them (TESSIMO_BUILTIN_FONT=OFF) still makes the
# game, which then lays out right only where Liberation Sans is installed.
if(NOT DEFINED CACHE{TESSIMO_FONT_TOOLS_FOUND})
  set(found OFF)
  if(EXISTS ${TESSIMO_FONT_SOURCE} AND EXISTS ${TESSIMO_FONT_PYTHON})
    execute_process(COMMAND ${TESSIMO_FONT_PYTHON} -c "import fontTools.subset"
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(found ON)
    endif()
  endif()
  set(TESSIMO_FONT_TOOLS_FOUND ${found} CACHE INTERNAL "fontTools and Liberation Sans at hand")
endif()
option(TESSIMO_BUILTIN_FONT "Carry Tessimo Sans in the program, for machines without Liberation Sans"
  ${TESSIMO_FONT_TOOLS_FOUND})
if(TESSIMO_BUILTIN_FONT AND NOT TESSIMO_FONT_TOOLS_FOUND)
  message(FATAL_ERROR "The built-in font needs ${TESSIMO_FONT_SOURCE} (fonts-liberation2) and "
    "${TESSIMO_FONT_PYTHON} with fontTools (python3-fonttools); or -DTESSIMO_BUILTIN_FONT=OFF")
endif()
