# Run first by `cmake --install`: creates the folders the installation writes into, and the
# missing ones on the way to them (the prefix itself, and a DESTDIR's usr/), rwxr-xr-x. CMake
# makes the folders on the way to a destination with the modes of the umask, so under umask 077
# other users could not reach the programs. Folders that exist already are left as they are, but
# for those of a DESTDIR between it and the prefix: a DESTDIR is this installation's staging
# tree, whose usr/ CPack makes before installing into it.
# Set before: ZORBEL_INSTALL_FOLDERS, relative to the prefix.
set(zorbel_folder_permissions
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(zorbel_make_folder path)
  if(EXISTS "${path}")
    return()
  endif()
  cmake_path(GET path PARENT_PATH parent)
  if(NOT parent STREQUAL path)
    zorbel_make_folder("${parent}")
  endif()
  file(MAKE_DIRECTORY "${path}")
  file(CHMOD "${path}" DIRECTORY_PERMISSIONS ${zorbel_folder_permissions})
endfunction()

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  # Both end in "/"; each step takes one folder off the path.
  cmake_path(SET stage NORMALIZE "$ENV{DESTDIR}/")
  cmake_path(SET path NORMALIZE "$ENV{DESTDIR}/${CMAKE_INSTALL_PREFIX}/")
  string(LENGTH "${stage}" stage_length)
  string(LENGTH "${path}" path_length)
  while(path_length GREATER stage_length)
    if(IS_DIRECTORY "${path}")
      file(CHMOD "${path}" DIRECTORY_PERMISSIONS ${zorbel_folder_permissions})
    endif()
    string(REGEX REPLACE "[^/]+/$" "" path "${path}")
    string(LENGTH "${path}" path_length)
  endwhile()
endif()

foreach(folder IN LISTS ZORBEL_INSTALL_FOLDERS)
  zorbel_make_folder("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
endforeach()
