# SPDX-License-Identifier: MIT
# A library of the lower layers gets an include root of its own in the build
# tree, holding links to its own headers only. What links it sees those and
# those of the libraries below; a header of a higher layer is not on the path,
# so including it fails to compile instead of working by habit.

# The headers of folder that the target makes public, by name.
function(klik_public_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Every header of folder, now and later.
function(klik_public_folder target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
