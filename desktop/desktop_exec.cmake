# SPDX-License-Identifier: GPL-3.0-or-later
# Writes `path` into `out` as one argument of a desktop entry's Exec key: in double quotes, with
# the characters that the quoting reserves and the field-code percent escaped, and then with the
# backslashes doubled, as the key's value is also a string with escapes.
function(bolvane_desktop_exec_argument out path)
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${path}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

# The Exec value that starts the program at `path`. A path holding a percent sign is handed to
# env: GLib looks the program up before it expands the field codes, so it would look for "%%".
function(bolvane_desktop_exec out path)
  bolvane_desktop_exec_argument(argument "${path}")
  if(path MATCHES "%")
    set(argument "env ${argument}")
  endif()
  set(${out} "${argument}" PARENT_SCOPE)
endfunction()

# Writes `path` into `out` as a plain string value (TryExec=): only backslashes are escaped.
function(bolvane_desktop_string out path)
  string(REPLACE "\\" "\\\\" escaped "${path}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
