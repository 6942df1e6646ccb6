# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DRACINE=<source tree> -DDECLARATIONS=<file> -P verifier_entetes.cmake
# See cmake/entetes.cmake. An include is the first file found beside the
# including file, from the tree's root, then from each library's folder: a
# private header stays refused if a library's folder is ever put on the
# include path.

cmake_minimum_required(VERSION 3.25)

include(${DECLARATIONS})

# Every library's folder, to tell whose a file is.
set(dossiers "")
foreach(b IN LISTS BIBLIOTHEQUES)
  list(APPEND dossiers ${${b}_DOSSIER})
endforeach()

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${RACINE}
     ${RACINE}/*.cpp ${RACINE}/*.hpp ${RACINE}/*.h)
list(FILTER sources EXCLUDE REGEX "^(build[^/]*|\\.git)/")

set(fautes "")
foreach(source IN LISTS sources)
  set(chemin ${RACINE}/${source})
  get_filename_component(ici ${chemin} DIRECTORY)
  file(STRINGS ${chemin} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" inclus "${ligne}")
    set(cible "")
    foreach(base IN ITEMS ${ici} ${RACINE} ${dossiers})
      get_filename_component(candidat ${base}/${inclus} ABSOLUTE)
      if(EXISTS ${candidat})
        set(cible ${candidat})
        break()
      endif()
    endforeach()
    if(cible)
      foreach(b IN LISTS BIBLIOTHEQUES)
        if(NOT cible IN_LIST ${b}_PRIVES)
          continue()
        endif()
        # Its own sources and private headers, in its folder or below, may;
        # nothing else may.
        string(FIND "${ici}/" "${${b}_DOSSIER}/" debut)
        if(debut EQUAL 0 AND NOT chemin IN_LIST ${b}_PUBLICS)
          continue()
        endif()
        file(RELATIVE_PATH prive ${RACINE} ${cible})
        list(APPEND fautes "${source} includes ${prive}, private to ${b}")
      endforeach()
    endif()
  endforeach()
endforeach()

foreach(b IN LISTS BIBLIOTHEQUES)
  file(GLOB_RECURSE entetes ${${b}_DOSSIER}/*.hpp ${${b}_DOSSIER}/*.h)
  foreach(entete IN LISTS entetes)
    if(NOT entete IN_LIST ${b}_PUBLICS AND NOT entete IN_LIST ${b}_PRIVES)
      file(RELATIVE_PATH nom ${RACINE} ${entete})
      list(APPEND fautes "${nom} is neither public nor private in ${b}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES fautes)
if(fautes)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "Headers kept to their library:\n  ${texte}")
endif()
