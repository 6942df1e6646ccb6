# SPDX-License-Identifier: GPL-3.0-or-later
# Installed layout, menu entry and the Debian package.
include(GNUInstallDirs)

# One name for the menu entry, the AppStream component and the Wayland app id.
set(TRILVANE_ID org.trilvane.trilvane)
set(TRILVANE_DONNEES_INSTALLEES ${CMAKE_INSTALL_DATADIR}/trilvane)

if(TARGET trilvane)
  install(TARGETS trilvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/dictionnaires)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/dictionnaires/
          DESTINATION ${TRILVANE_DONNEES_INSTALLEES}/dictionnaires
          PATTERN ".*" EXCLUDE)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRILVANE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/trilvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TRILVANE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trilvane)

# The window names itself to the desktop (storage/ finds the installed lists).
if(TARGET trilvane_fenetre)
  target_compile_definitions(trilvane_fenetre PRIVATE TRILVANE_ID="${TRILVANE_ID}")
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)

set(TRILVANE_MAINTENEUR "Trilvane <contact@trilvane.org>"
    CACHE STRING "Maintainer field of the Debian package")
# Build trees configured before the project had its address keep the old
# placeholder in their cache.
if(TRILVANE_MAINTENEUR MATCHES "@example\\.org>$")
  set(TRILVANE_MAINTENEUR "Trilvane <contact@trilvane.org>" CACHE STRING
      "Maintainer field of the Debian package" FORCE)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trilvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Trilvane")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paquet)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu du pendu en français")
set(CPACK_PACKAGE_DESCRIPTION
"Trilvane tire au hasard un mot ou une expression d'une liste ; le joueur le
devine en cliquant sur les lettres de A à Z, et chaque lettre absente du mot
coûte un essai.

Le jeu propose le choix de la liste et d'une longueur minimale, cinq façons
d'accorder les essais, un historique des parties conservé d'une session à
l'autre, la recherche d'une définition sur le Web et des extraits de la liste
sur lesquels jouer. Une liste de mots français est fournie.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRILVANE_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout counts on Liberation Sans, which has Arial's metrics; the file
# and colour dialogs speak French with Qt's own translations.
# The voice speaks through Speech Dispatcher's Qt plugin, in espeak-ng's French.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libqt6texttospeech6, \
qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
# The web look-up and the list editor go through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
