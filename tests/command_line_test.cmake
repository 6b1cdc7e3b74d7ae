# The built game answers the command line before any display is needed:
# --version and --help print to stdout with status 0; an unknown option and a
# stray argument print one line to stderr with status 2.
# cmake -DGAME=path/to/tessimo -DVERSION=1.00 -P command_line_test.cmake
#   runs it without a display;
# cmake -DGAME=... -DVERSION=... -DPYTHON=python3 -DXSESSION=tests/xsession.py -P command_line_test.cmake
#   runs it in a private X session, where a window could open.
if(XSESSION)
  set(run ${PYTHON} ${XSESSION} --)
  set(where "with a display")
else()
  set(run ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
  set(where "without a display")
endif()

foreach(ask --version --help)
  execute_process(COMMAND ${run} ${GAME} ${ask}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tessimo ${ask} ${where}: status '${status}'\n${out}${err}")
  endif()
  if(ask STREQUAL "--version" AND NOT out STREQUAL "tessimo ${VERSION}\n")
    message(FATAL_ERROR "tessimo --version printed '${out}', expected 'tessimo ${VERSION}'")
  endif()
  message(STATUS "tessimo ${ask} ${where}:\n${out}")
endforeach()

foreach(refused "--foo" "spiel")
  if(refused STREQUAL "spiel")
    set(expected "tessimo: unexpected argument 'spiel'; try 'tessimo --help'\n")
  else()
    set(expected "tessimo: unknown option '--foo'; try 'tessimo --help'\n")
  endif()
  execute_process(COMMAND ${run} ${GAME} ${refused}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 2 OR NOT err STREQUAL expected OR NOT out STREQUAL "")
    message(FATAL_ERROR "tessimo ${refused} ${where}: status '${status}', stderr '${err}', "
      "stdout '${out}'; expected status 2 and '${expected}'")
  endif()
  message(STATUS "tessimo ${refused} ${where}: status 2, ${err}")
endforeach()
