# Run first by `cmake --install`: creates the folders the installation writes into, and the
# missing ones on the way to them (the prefix itself, and a DESTDIR's usr/), rwxr-xr-x. CMake
# makes the folders on the way to a destination with the modes of the umask, so under umask 077
# other users could not reach the programs. Folders that exist already are left as they are.
# Set before: ZORBEL_INSTALL_FOLDERS, relative to the prefix.
function(zorbel_make_folder path)
  if(EXISTS "${path}")
    return()
  endif()
  cmake_path(GET path PARENT_PATH parent)
  if(NOT parent STREQUAL path)
    zorbel_make_folder("${parent}")
  endif()
  file(MAKE_DIRECTORY "${path}")
  file(CHMOD "${path}" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

foreach(folder IN LISTS ZORBEL_INSTALL_FOLDERS)
  zorbel_make_folder("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
endforeach()
