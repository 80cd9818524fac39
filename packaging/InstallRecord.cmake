# SPDX-License-Identifier: MIT
# Run by the install, which notes what it puts into its prefix for scripts/uninstall.sh.

# The record of the installs into the present prefix, in the given folder: the
# prefix on its first line, then "file PATH" and "folder PATH" lines.
function(klik_record_file folder out)
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  string(SHA1 key "${prefix}")
  set(${out} "${folder}/${key}.txt" PARENT_SCOPE)
endfunction()

# Before any file: the prefix, if it is not there yet, and each folder below it
# that the install will make.
function(klik_note_new_folders folders)
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(new)
  set(folder "${prefix}")
  while(NOT EXISTS "${folder}")
    list(APPEND new "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  foreach(relative IN LISTS folders)
    set(folder "${prefix}")
    string(REPLACE "/" ";" parts "${relative}")
    foreach(part IN LISTS parts)
      set(folder "${folder}/${part}")
      if(NOT EXISTS "${folder}")
        list(APPEND new "${folder}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES new)
  set(klik_new_folders "${new}" PARENT_SCOPE)
endfunction()

# After every file: the files installed and the folders made, added to what
# earlier installs into the same prefix recorded, in the build folder's folder
# "installed".
function(klik_write_record build)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  set(folder "${build}/installed")
  klik_record_file("${folder}" record)
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(lines "prefix ${prefix}")
  if(EXISTS "${record}")
    file(STRINGS "${record}" lines)
  endif()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND lines "file ${file}")
  endforeach()
  foreach(folder IN LISTS klik_new_folders)
    list(APPEND lines "folder ${folder}")
  endforeach()
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" text)
  file(WRITE "${record}" "${text}\n")
  klik_give_back("${build}" "${folder}" "${record}")
endfunction()

# What an install writes into the build folder (the record and the manifest
# that cmake writes after this) belongs to the build folder's owner, so that an
# install with sudo leaves nothing there that a later install as the user could
# not write. The manifest is made here so that cmake writes into a file it
# keeps the owner of.
function(klik_give_back build folder record)
  if(CMAKE_INSTALL_COMPONENT)
    set(manifest "${build}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
  else()
    set(manifest "${build}/install_manifest.txt")
  endif()
  file(TOUCH "${manifest}")
  execute_process(COMMAND chown "--reference=${build}" "${folder}" "${record}" "${manifest}"
                  OUTPUT_QUIET ERROR_QUIET)
endfunction()
