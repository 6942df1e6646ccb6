# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator and fails on any remark, hints included: desktop-file-validate
# only fails on errors, yet an entry without a main category lands in the
# menu's catch-all section, which its hints do say.
#   cmake "-DCOMMANDE=<program;arguments>" -P this file
execute_process(COMMAND ${COMMANDE} RESULT_VARIABLE code
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT code EQUAL 0 OR NOT sortie STREQUAL "")
  message(FATAL_ERROR "${COMMANDE} (${code}) :\n${sortie}")
endif()
