# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the shipped word lists, or the sounds, beside the program, when there are any.
if(EXISTS "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()
