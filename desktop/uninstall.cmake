# SPDX-License-Identifier: GPL-3.0-or-later
# Removes every file that the last install listed in its manifest (-DMANIFEST=...), one whole
# line a path, so that paths with spaces and other odd characters are removed as they stand.
# The manifest names the files without the install's DESTDIR, which that install wrote to the
# file -DSTAGE=... names; the files removed are those under it.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing")
endif()
set(destdir "")
if(EXISTS "${STAGE}")
  file(READ "${STAGE}" destdir)
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  set(file "${destdir}${file}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

# Then the folders the install made (-DFOLDERS=...), deepest first, each only once it is empty.
if(EXISTS "${FOLDERS}")
  file(STRINGS "${FOLDERS}" folders)
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    set(folder "${destdir}${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
      message(STATUS "Removing: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
endif()
