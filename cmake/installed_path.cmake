# SPDX-License-Identifier: GPL-3.0-or-later
# The installed place of `dir`, a folder relative to the install prefix or an absolute one
# (without DESTDIR, which only stages the tree). Used when configuring and when installing, with
# the prefix each knows.
function(bolvane_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
