# The tree and its packages as a distribution sees them (label packaging).
set(here ${CMAKE_CURRENT_SOURCE_DIR})
set(deb_dir ${CMAKE_CURRENT_BINARY_DIR}/deb)

if(EXISTS ${PROJECT_SOURCE_DIR}/debian/changelog)
  # The packages as build-deb.sh builds them (dpkg-buildpackage); the checks
  # below look at what this one build made. parallel=4: ctest runs other
  # tests beside it.
  add_test(NAME deb_build COMMAND ${here}/build-deb.sh ${deb_dir})
  set_tests_properties(deb_build PROPERTIES FIXTURES_SETUP deb LABELS packaging TIMEOUT 600
    PROCESSORS 4 ENVIRONMENT "DEB_BUILD_OPTIONS=parallel=4")

  # lintian on the .changes, the hardening, the fields and files of the .deb,
  # the desktop entry and metainfo, and the game unpacked from it started.
  list(JOIN icon_sizes " " checked_icon_sizes)
  add_test(NAME packaging_deb COMMAND ${here}/check-deb.sh ${deb_dir} ${PROJECT_VERSION}
    ${TESSIMO_APP_ID} "${checked_icon_sizes}")
  set_tests_properties(packaging_deb PROPERTIES FIXTURES_REQUIRED deb LABELS packaging TIMEOUT 300)

  # The same source package built again by reprotest in another folder, at
  # another time, with other time zone, locale, umask and number of processors:
  # byte for byte the same .debs, or diffoscope's report of where they differ.
  add_test(NAME reproducible_deb COMMAND ${here}/check-reproducible.sh ${deb_dir})
  set_tests_properties(reproducible_deb PROPERTIES FIXTURES_REQUIRED deb LABELS packaging
    TIMEOUT 600 PROCESSORS 4 ENVIRONMENT "DEB_BUILD_OPTIONS=parallel=4")

  # debian/changelog, the metainfo's releases and project()'s version (which
  # --version says) tell the same release history.
  add_test(NAME changelog_agrees COMMAND ${here}/check-changelog.sh
    ${PROJECT_SOURCE_DIR}/debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/${TESSIMO_APP_ID}.metainfo.xml
    $<TARGET_FILE:tessimo> ${PROJECT_VERSION})
  set_tests_properties(changelog_agrees PROPERTIES LABELS packaging TIMEOUT 60)

  # debian/control's Build-Depends and tools/packages/build.txt name the same
  # packages, and apt-get build-dep installs nothing that the lists do not.
  add_test(NAME build_depends_agree COMMAND ${here}/check-build-depends.sh
    ${PROJECT_SOURCE_DIR}/debian/control ${PROJECT_SOURCE_DIR}/tools/packages/build.txt)
  set_tests_properties(build_depends_agree PROPERTIES LABELS packaging TIMEOUT 60 SKIP_RETURN_CODE 77)
else()
  # A tree without debian/ (a release tarball that a distribution packages
  # its own way) runs the checks that need none; these say why they skip.
  foreach(test deb_build packaging_deb reproducible_deb changelog_agrees build_depends_agree)
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E echo
      "skipped: ${PROJECT_SOURCE_DIR} has no debian/, which ${test} checks")
    set_tests_properties(${test} PROPERTIES LABELS packaging SKIP_REGULAR_EXPRESSION "^skipped: ")
  endforeach()
endif()

# Every shell script of the tree passes shellcheck.
add_test(NAME shellcheck COMMAND ${here}/check-scripts.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(shellcheck PROPERTIES LABELS packaging TIMEOUT 120)

# The SVG icon, drawn by rsvg as desktops draw it, matches the PNG icons at
# 48, 64, 128 and 256 pixels.
add_test(NAME icon_svg COMMAND ${here}/check-icon-svg.sh ${PROJECT_SOURCE_DIR}/assets/icon)
set_tests_properties(icon_svg PROPERTIES LABELS packaging TIMEOUT 60)
