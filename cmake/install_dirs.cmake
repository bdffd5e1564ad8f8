# SPDX-License-Identifier: GPL-3.0-or-later
# The install folders of the game beyond GNUInstallDirs' own. Each is a cache variable; left
# empty it follows the GNUInstallDirs folder it is named after, also when that one is changed.
function(bolvane_install_dir name default doc)
  set(${name} "" CACHE PATH "${doc} (empty: ${default})")
  if("${${name}}" STREQUAL "")
    set(${name} "${default}" PARENT_SCOPE)
  endif()
endfunction()

bolvane_install_dir(BOLVANE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/bolvane"
  "The game's data files: tile sheet, sound, a packager's starting score table")
bolvane_install_dir(BOLVANE_INSTALL_APPLICATIONSDIR "${CMAKE_INSTALL_DATAROOTDIR}/applications"
  "The desktop entry")
bolvane_install_dir(BOLVANE_INSTALL_ICONDIR "${CMAKE_INSTALL_DATAROOTDIR}/icons"
  "The icon theme folders (hicolor/...)")
bolvane_install_dir(BOLVANE_INSTALL_METAINFODIR "${CMAKE_INSTALL_DATAROOTDIR}/metainfo"
  "The AppStream metainfo")

# The program finds its data at this place relative to its own folder, so that the same build
# runs under any prefix, from an unpacked package and from a staged (DESTDIR) tree.
include(${CMAKE_CURRENT_LIST_DIR}/installed_path.cmake)
bolvane_installed_path(full_bindir "${CMAKE_INSTALL_BINDIR}")
bolvane_installed_path(full_datadir "${BOLVANE_INSTALL_DATADIR}")
file(RELATIVE_PATH BOLVANE_DATA_FROM_PROGRAM "${full_bindir}" "${full_datadir}")
