# SPDX-License-Identifier: GPL-3.0-or-later
# Each library's headers are PUBLIC or PRIVATE file sets of its target. The
# check reads those sets as the build declares them, and fails when a file
# outside a library includes one of its private headers, when one of its
# public headers does, or when a header of its folder, or below it, is in
# neither set.

# trilvane_declarer_entetes(<file> <target>...)
# Writes each target's folder and its public and private headers to <file>,
# for cmake/verifier_entetes.cmake.
function(trilvane_declarer_entetes fichier)
  set(texte "set(BIBLIOTHEQUES ${ARGN})\n")
  foreach(cible IN LISTS ARGN)
    get_target_property(dossier ${cible} SOURCE_DIR)
    get_target_property(tous ${cible} HEADER_SETS)
    get_target_property(publics ${cible} INTERFACE_HEADER_SETS)
    set(entetes_publics "")
    set(entetes_prives "")
    foreach(ensemble IN LISTS tous)
      get_target_property(fichiers ${cible} HEADER_SET_${ensemble})
      list(TRANSFORM fichiers PREPEND ${dossier}/ REGEX "^[^/]")
      if(ensemble IN_LIST publics)
        list(APPEND entetes_publics ${fichiers})
      else()
        list(APPEND entetes_prives ${fichiers})
      endif()
    endforeach()
    string(APPEND texte "set(${cible}_DOSSIER \"${dossier}\")\n"
                        "set(${cible}_PUBLICS \"${entetes_publics}\")\n"
                        "set(${cible}_PRIVES \"${entetes_prives}\")\n")
  endforeach()
  file(WRITE ${fichier} "${texte}")
endfunction()

set(bibliotheques trilvane_system trilvane_core trilvane_lists trilvane_storage)
if(TARGET trilvane_ui)
  list(APPEND bibliotheques trilvane_ui trilvane_app)
endif()
trilvane_declarer_entetes(${CMAKE_BINARY_DIR}/entetes_declares.cmake ${bibliotheques})
add_test(NAME entetes_prives
  COMMAND ${CMAKE_COMMAND} -DRACINE=${PROJECT_SOURCE_DIR} -DDECLARATIONS=${CMAKE_BINARY_DIR}/entetes_declares.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/verifier_entetes.cmake)
# The check itself, on small trees that break each rule once.
add_test(NAME entetes_prives_essais
  COMMAND ${CMAKE_COMMAND} -DESSAIS=${CMAKE_BINARY_DIR}/entetes_essais
          -DVERIFIER=${CMAKE_CURRENT_LIST_DIR}/verifier_entetes.cmake
          -P ${PROJECT_SOURCE_DIR}/tests/headers/essais_entetes.cmake)
