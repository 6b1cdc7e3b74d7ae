# The installed game answers --version and --help without any display server:
# both print to stdout and exit with status 0.
# cmake -DGAME=path/to/tessimo -DVERSION=1.00 -P command_line_test.cmake
foreach(ask --version --help)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM ${GAME} ${ask}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tessimo ${ask} without a display: status '${status}'\n${out}${err}")
  endif()
  if(ask STREQUAL "--version" AND NOT out STREQUAL "tessimo ${VERSION}\n")
    message(FATAL_ERROR "tessimo --version printed '${out}', expected 'tessimo ${VERSION}'")
  endif()
  message(STATUS "tessimo ${ask}:\n${out}")
endforeach()
