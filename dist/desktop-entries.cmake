# Run by `cmake --install`: writes the menu entries with the Exec= line for the prefix of this
# installation, which `--prefix` may choose at install time. Programs under /usr or /usr/local
# are on the PATH and named bare; under any other prefix (/opt/zorbel, ~/.local) by full path.
# Set before: ZORBEL_DESKTOP_ENTRIES (id:program pairs), ZORBEL_DESKTOP_SOURCE_DIR,
# ZORBEL_DESKTOP_BINARY_DIR, ZORBEL_DESKTOP_BINDIR, ZORBEL_DESKTOP_DATADIR.
foreach(entry IN LISTS ZORBEL_DESKTOP_ENTRIES)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 id)
  list(GET entry 1 program)
  if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
    set(ZORBEL_EXEC "${program}")
  else()
    cmake_path(APPEND CMAKE_INSTALL_PREFIX "${ZORBEL_DESKTOP_BINDIR}" "${program}" OUTPUT_VARIABLE ZORBEL_EXEC)
  endif()
  set(written "${ZORBEL_DESKTOP_BINARY_DIR}/applications/${id}.desktop")
  configure_file("${ZORBEL_DESKTOP_SOURCE_DIR}/${id}.desktop.in" "${written}" @ONLY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZORBEL_DESKTOP_DATADIR}/applications"
    TYPE FILE FILES "${written}")
endforeach()
