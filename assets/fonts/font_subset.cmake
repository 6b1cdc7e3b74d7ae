# tessimo_font_subset(OUTPUT FILE): a build rule that cuts Liberation Sans
# Regular (Debian's fonts-liberation2) down to "Tessimo Sans", the characters
# a German interface uses, as .ttf or .woff2 by FILE's extension.
set(TESSIMO_FONT_SOURCE /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "Liberation Sans Regular, from which the built-in font is cut")
set(TESSIMO_FONT_PYTHON /usr/bin/python3
    CACHE FILEPATH "A Python with fontTools (Debian's python3-fonttools)")

function(tessimo_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 F "" "OUTPUT" "")
  add_custom_command(OUTPUT ${F_OUTPUT}
    COMMAND ${TESSIMO_FONT_PYTHON} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset_font.py
            ${TESSIMO_FONT_SOURCE} ${F_OUTPUT}
    DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset_font.py ${TESSIMO_FONT_SOURCE}
    COMMENT "Cutting Tessimo Sans from Liberation Sans"
    VERBATIM)
endfunction()
