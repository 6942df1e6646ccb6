# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DESSAIS=<scratch folder> -DVERIFIER=<verifier_entetes.cmake> -P essais_entetes.cmake
# Each case starts from a tree that keeps the rules, writes one file, and
# runs the check: it must pass, or fail naming the fault.

cmake_minimum_required(VERSION 3.25)

set(fautes "")

# essai(<name> <file> <text> <expected: "" to pass, else a regex of the error>
#       [<other file> <its text>])
function(essai nom fichier texte attendu)
  set(arbre ${ESSAIS}/${nom})
  file(REMOVE_RECURSE ${arbre})
  file(WRITE ${arbre}/bib/public.hpp "#pragma once\n")
  file(WRITE ${arbre}/bib/prive.hpp "#pragma once\n#include \"public.hpp\"\n")
  file(WRITE ${arbre}/bib/bib.cpp "#include \"prive.hpp\"\n#include \"public.hpp\"\n")
  file(WRITE ${arbre}/app/main.cpp "#include \"bib/public.hpp\"\n")
  if(fichier)
    file(WRITE ${arbre}/${fichier} "${texte}")
  endif()
  if(ARGC GREATER 5)
    file(WRITE ${arbre}/${ARGV4} "${ARGV5}")
  endif()
  file(WRITE ${arbre}/declares.cmake
       "set(BIBLIOTHEQUES bib)\n"
       "set(bib_DOSSIER \"${arbre}/bib\")\n"
       "set(bib_PUBLICS \"${arbre}/bib/public.hpp\")\n"
       "set(bib_PRIVES \"${arbre}/bib/prive.hpp\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRACINE=${arbre} -DDECLARATIONS=${arbre}/declares.cmake -P ${VERIFIER}
                  RESULT_VARIABLE resultat ERROR_VARIABLE erreur OUTPUT_QUIET)
  if(attendu STREQUAL "")
    if(NOT resultat EQUAL 0)
      set(fautes "${fautes}${nom}: refused a tree that keeps the rules:\n${erreur}\n" PARENT_SCOPE)
    endif()
  elseif(resultat EQUAL 0)
    set(fautes "${fautes}${nom}: accepted ${fichier}\n" PARENT_SCOPE)
  elseif(NOT erreur MATCHES "${attendu}")
    set(fautes "${fautes}${nom}: refused, but not for ${attendu}:\n${erreur}\n" PARENT_SCOPE)
  endif()
endfunction()

set(refus_main "app/main.cpp includes bib/prive.hpp, private to bib")
essai(propre "" "" "")
essai(par_la_racine app/main.cpp "#include \"bib/prive.hpp\"\n" "${refus_main}")
essai(chevrons_indentes app/main.cpp "#include <vector>\n  #  include <bib/prive.hpp>\n" "${refus_main}")
essai(par_un_chemin_relatif app/main.cpp "#include \"../bib/prive.hpp\"\n" "${refus_main}")
essai(par_son_seul_nom app/main.cpp "#include \"prive.hpp\"\n" "${refus_main}")
essai(par_un_entete_dehors app/outils.hpp "#include \"bib/prive.hpp\"\n" "app/outils.hpp includes bib/prive.hpp")
essai(par_un_entete_public bib/public.hpp "#pragma once\n#include \"prive.hpp\"\n" "bib/public.hpp includes bib/prive.hpp")
essai(homonyme_du_dehors app/main.cpp "#include \"prive.hpp\"\n" "" app/prive.hpp "#pragma once\n")
essai(entete_non_declare bib/nouveau.hpp "#pragma once\n" "bib/nouveau.hpp is neither public nor private in bib")
essai(depuis_un_sous_dossier bib/sous/sous.cpp "#include \"bib/prive.hpp\"\n" "")
essai(dossier_au_nom_voisin bibx/voisin.cpp "#include \"bib/prive.hpp\"\n" "bibx/voisin.cpp includes bib/prive.hpp")
essai(non_declare_dessous bib/sous/nouveau.hpp "#pragma once\n" "bib/sous/nouveau.hpp is neither public nor private in bib")
essai(dossier_de_construction build/x.cpp "#include \"../bib/prive.hpp\"\n" "")

file(REMOVE_RECURSE ${ESSAIS})
if(fautes)
  message(FATAL_ERROR "${fautes}")
endif()
