# Installing, and `cpack` in the build folder for a Debian package of the game and the server.
include(GNUInstallDirs)

install(TARGETS coachline coachline-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The programs look for ../share/coachline/assets beside their folder.
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/coachline)
install(FILES packaging/coachline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/coachline.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/coachline.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Under the prefix, as Debian 12 keeps units and users in /usr/lib. The unit names the server by
# the prefix it is installed under, which for the package is /usr.
install(CODE "configure_file(\"${CMAKE_SOURCE_DIR}/packaging/coachline-server.service.in\"
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/coachline-server.service\" @ONLY)")
install(FILES packaging/coachline-server.sysusers DESTINATION lib/sysusers.d
        RENAME coachline-server.conf)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coachline)
set(CPACK_PACKAGE_VENDOR "Coachline")
set(CPACK_PACKAGE_CONTACT "Coachline <coachline@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Run a bus company on a sunny coast")
set(CPACK_PACKAGE_DESCRIPTION
    "Buy and tune buses, carry passengers across an open coast full of traffic, take on challenges and race online. Includes coachline-server, the shared services, as a system service.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY coachline)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs link; what they only open at run time (the drawing
# drivers and the fonts) is the "Drawing" part of packages.txt.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS packages.txt package_lines)
set(drawing_packages)
set(in_drawing FALSE)
foreach(line IN LISTS package_lines)
  if(line MATCHES "^# ")
    string(COMPARE EQUAL "${line}" "# Drawing" in_drawing)
  elseif(in_drawing AND line MATCHES "^[a-z0-9][a-z0-9.+-]+$")
    list(APPEND drawing_packages ${line})
  endif()
endforeach()
list(JOIN drawing_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "systemd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/debian/postinst ${CMAKE_SOURCE_DIR}/packaging/debian/prerm
    ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
