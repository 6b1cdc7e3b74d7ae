# Fails when a file of the game logic (model/, rules/, platform/) mentions Qt.
file(GLOB_RECURSE logic_files ${SOURCE_DIR}/model/* ${SOURCE_DIR}/rules/* ${SOURCE_DIR}/platform/*)
foreach(f ${logic_files})
  file(STRINGS ${f} hits REGEX "#include *[<\"]Q|Qt6::|find_package\\(Qt")
  if(hits)
    message(FATAL_ERROR "Qt in the game logic: ${f}: ${hits}")
  endif()
endforeach()
message(STATUS "model/, rules/ and platform/ are free of Qt")
