# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator and fails on any remark, hints included: desktop-file-validate
# only fails on errors, yet an entry without a main category lands in the
# menu's catch-all section, which its hints do say. PERMISE names one remark
# that is wanted (its line is dropped); SORTIE_ATTENDUE is a regex the whole
# output must match instead of being empty (a validator's success line).
#   cmake "-DCOMMANDE=<program;arguments>" [-DPERMISE=<text>]
#         [-DSORTIE_ATTENDUE=<regex>] -P this file
execute_process(COMMAND ${COMMANDE} RESULT_VARIABLE code
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
set(reste "${sortie}")
# Line by line without a CMake list: a remark may hold semicolons.
if(DEFINED PERMISE)
  set(reste "")
  set(texte "${sortie}")
  while(NOT texte STREQUAL "")
    string(FIND "${texte}" "\n" fin)
    if(fin EQUAL -1)
      string(LENGTH "${texte}" fin)
    endif()
    string(SUBSTRING "${texte}" 0 ${fin} ligne)
    math(EXPR suite "${fin} + 1")
    string(LENGTH "${texte}" longueur)
    if(suite GREATER longueur)
      set(suite ${longueur})
    endif()
    string(SUBSTRING "${texte}" ${suite} -1 texte)
    string(FIND "${ligne}" "${PERMISE}" ou)
    if(ou EQUAL -1)
      string(APPEND reste "${ligne}\n")
    endif()
  endwhile()
endif()
if(DEFINED SORTIE_ATTENDUE)
  string(STRIP "${reste}" reste)
  if(reste MATCHES "${SORTIE_ATTENDUE}")
    set(reste "")
  endif()
endif()
if(NOT code EQUAL 0 OR NOT reste STREQUAL "")
  message(FATAL_ERROR "${COMMANDE} (${code}) :\n${sortie}")
endif()
