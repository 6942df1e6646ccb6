# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout, menu entry and the Debian package.
include(GNUInstallDirs)

# One name for the menu entry, the AppStream component and the Wayland app id.
set(TRILVANE_ID org.trilvane.trilvane)
set(TRILVANE_DONNEES_INSTALLEES ${TRILVANE_INSTALL_DATADIR})

if(TARGET trilvane)
  install(TARGETS trilvane RUNTIME DESTINATION ${TRILVANE_INSTALL_BINDIR})
endif()
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/dictionnaires)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/dictionnaires/
          DESTINATION ${TRILVANE_DONNEES_INSTALLEES}/dictionnaires
          PATTERN ".*" EXCLUDE)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sons/ DESTINATION ${TRILVANE_DONNEES_INSTALLEES}/sons)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRILVANE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRILVANE_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRILVANE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trilvane)

# The window names itself to the desktop (storage/ finds the installed lists).
if(TARGET trilvane_ui)
  target_compile_definitions(trilvane_ui PRIVATE TRILVANE_ID="${TRILVANE_ID}")
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
