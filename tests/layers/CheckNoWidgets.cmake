# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Fails when the library's link closure holds Qt Widgets or a library of ours that
# does; with NO_QT, when it holds any Qt library.
string(REPLACE "," ";" closure "${CLOSURE}")
foreach(forbidden Qt6::Widgets platform_widgets heuristic_ui common klikan_ui klikbau_ui)
  if(forbidden IN_LIST closure)
    message(FATAL_ERROR "${LIBRARY} links ${forbidden}: ${CLOSURE}")
  endif()
endforeach()
if(NO_QT)
  foreach(linked IN LISTS closure)
    if(linked MATCHES "^Qt6::")
      message(FATAL_ERROR "${LIBRARY} links ${linked}: ${CLOSURE}")
    endif()
  endforeach()
endif()
message(STATUS "${LIBRARY} links ${CLOSURE}")
