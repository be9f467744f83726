# What an installation holds beside the programs and the materials list (a
# desktop entry, icons, a manual page, the README), and the Debian package
# made of it: in a configured and built build folder, `cpack -G DEB`.

if(NOT WIN32)
  set(cs_share ${CMAKE_BINARY_DIR}/share)
  file(MAKE_DIRECTORY ${cs_share})

  # Debian keeps manual pages and change logs compressed, without a time stamp.
  set(cs_manuals data/cryoshrink-cli.1)
  if(CS_BUILD_GUI)
    list(APPEND cs_manuals data/cryoshrink.1)
  endif()
  foreach(source ${cs_manuals} data/debian/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(
      OUTPUT ${cs_share}/${name}.gz
      COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/${source}' > '${cs_share}/${name}.gz'"
      DEPENDS ${PROJECT_SOURCE_DIR}/${source}
      VERBATIM)
    list(APPEND cs_compressed ${cs_share}/${name}.gz)
  endforeach()
  add_custom_target(cs_compressed_docs ALL DEPENDS ${cs_compressed})

  set(cs_docs ${CMAKE_INSTALL_DATADIR}/doc/cryoshrink)
  foreach(manual ${cs_manuals})
    get_filename_component(name ${manual} NAME)
    install(FILES ${cs_share}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/data/debian/copyright
                ${cs_share}/changelog.gz
          DESTINATION ${cs_docs})
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME cryoshrink)

  if(CS_BUILD_GUI)
    install(FILES ${PROJECT_SOURCE_DIR}/data/cryoshrink.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The .case type, so that a file manager opens a job with the program.
    install(FILES ${PROJECT_SOURCE_DIR}/data/cryoshrink-case.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME cryoshrink.xml)
  endif()
endif()

set(CPACK_PACKAGE_NAME cryoshrink)
set(CPACK_PACKAGE_VENDOR "Tervalon NV")
set(CPACK_PACKAGE_CONTACT "Tervalon NV <support@tervalon.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "shrink-fit calculator for parts cooled in liquid nitrogen or CO2")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Cryogenic Shrinkage computes how much a metal part shrinks when it is cooled
in liquid nitrogen or liquid CO2 for a shrink fit, or the temperature needed
for a wanted dimension, and from there the energy to remove, the cryogen per
piece, the residence time in an immersion bath or batch freezer and a verdict
against the installation's lowest temperature. The part may be a mix of up to
eight materials picked from the materials list shipped with it.

The package holds the program with its windows and printed report, and
cryoshrink-cli, which runs cases from files and CSV tables.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the programs link come from dpkg-shlibdeps. The windows'
# face (Wine's Tahoma, which the program loads for itself) and the printing
# system are not linked, and the program does without either.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, cups")
# Stripped while packaging, so any build type packs as small programs.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
