# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Builds one probe. With EXPECTED empty it must compile; otherwise it must fail
# because EXPECTED cannot be found, not for any other reason.
# The compiler's messages in English, whatever the user's language, so that the
# reason below can be read.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECTED STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, though ${EXPECTED} should be out of its reach")
endif()
string(FIND "${output}" "${EXPECTED}: No such file or directory" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${TARGET} failed, but not on ${EXPECTED}:\n${output}")
endif()
