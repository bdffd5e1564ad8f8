# SPDX-License-Identifier: GPL-3.0-or-later
# Gives TARGET an include folder that holds only SOURCE, reached as NAME ("game", "scores/ini"):
# a file of the target, or of one linking it, reaches no other folder of the tree through it, so
# an include of a folder the target does not link does not compile.
function(own_include_folder target name source)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include-${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
