# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree under a scratch DESTDIR, then checks that every file
# a desktop looks for is where it looks, and that the AppStream tooling finds
# the menu entry the component names.
#   cmake -DARBRE=<build tree> -DDESTINATION=<scratch folder> -DPREFIXE=/usr
#         -DATTENDUS=<paths below the prefix> -DLISTES=<source list folder>
#         -DDOSSIER_LISTES=<installed list folder below the prefix> -P this file
foreach(v ARBRE DESTINATION PREFIXE ATTENDUS DOSSIER_LISTES)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} manquant")
  endif()
endforeach()

# The install writes its manifest into the build tree, without the DESTDIR:
# left there, it would send an uninstall from the manifest after the prefix
# itself. The player's own manifest is put back.
set(manifeste "${ARBRE}/install_manifest.txt")
set(manifeste_du_joueur OFF)
if(EXISTS "${manifeste}")
  set(manifeste_du_joueur ON)
  file(READ "${manifeste}" contenu_du_manifeste)
endif()
file(REMOVE_RECURSE "${DESTINATION}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${DESTINATION}"
          ${CMAKE_COMMAND} --install "${ARBRE}" --prefix "${PREFIXE}"
  RESULT_VARIABLE code OUTPUT_QUIET)
if(manifeste_du_joueur)
  file(WRITE "${manifeste}" "${contenu_du_manifeste}")
else()
  file(REMOVE "${manifeste}")
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install a échoué (${code})")
endif()

set(racine "${DESTINATION}${PREFIXE}")
set(manquants)
foreach(chemin IN LISTS ATTENDUS)
  if(NOT EXISTS "${racine}/${chemin}")
    list(APPEND manquants "${chemin}")
  endif()
endforeach()

# Every shipped list, byte for byte, whatever the folder holds (Git's dot files
# stay out).
if(LISTES AND IS_DIRECTORY "${LISTES}")
  file(GLOB_RECURSE sources RELATIVE "${LISTES}" "${LISTES}/*")
  list(FILTER sources EXCLUDE REGEX "(^|/)\\.")
  foreach(f IN LISTS sources)
    set(installe "${racine}/${DOSSIER_LISTES}/${f}")
    if(NOT EXISTS "${installe}")
      list(APPEND manquants "${DOSSIER_LISTES}/${f}")
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${LISTES}/${f}" "${installe}"
                      RESULT_VARIABLE different)
      if(different)
        message(SEND_ERROR "${DOSSIER_LISTES}/${f} diffère de la source")
      endif()
    endif()
  endforeach()
endif()
if(manquants)
  list(JOIN manquants "\n  " texte)
  message(FATAL_ERROR "absents de l'installation :\n  ${texte}")
endif()

execute_process(COMMAND appstreamcli validate-tree --no-net "${racine}" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree a échoué (${code})")
endif()
