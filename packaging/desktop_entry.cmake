# Run when installing: writes the menu entry BELVEX_ENTRY for the program at BELVEX_PROGRAM, named by its full path.
#
# The entry's Exec line quotes the path as the desktop entry format asks, in double quotes with \ " ` $ escaped, and
# the file's own escaping then doubles every backslash.
set(program "${BELVEX_PROGRAM}")
cmake_path(ABSOLUTE_PATH program NORMALIZE)
if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A menu entry cannot name a program whose path holds a line break: ${program}")
endif()
string(REPLACE "%" "%%" exec "${program}")
if(NOT exec MATCHES "^[A-Za-z0-9_/.,+=@:%-]+$")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
set(BELVEX_EXEC "${exec}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/belvex.desktop.in" "${BELVEX_ENTRY}" @ONLY)
