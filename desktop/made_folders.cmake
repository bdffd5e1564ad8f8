# SPDX-License-Identifier: GPL-3.0-or-later
# The folders an install is about to make: each folder on the way to one of `dirs` (relative to
# the prefix or absolute) that does not exist yet under DESTDIR, written one a line, without
# DESTDIR as the manifest lists files, to `record`. The uninstall removes them when empty.
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/installed_path.cmake")

function(bolvane_record_new_folders record)
  set(new "")
  foreach(dir IN LISTS ARGN)
    bolvane_installed_path(folder "${dir}")
    set(above "")
    while(NOT EXISTS "$ENV{DESTDIR}${folder}" AND NOT folder STREQUAL above)
      list(APPEND new "${folder}")
      set(above "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES new)
  list(JOIN new "\n" lines)
  file(WRITE "${record}" "${lines}\n")
endfunction()
