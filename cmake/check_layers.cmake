# Fails when a source file includes a header from a layer above its own or from a sibling module
# of the same rank. Run as: cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
#
# The ranks, lowest first. A folder may include its own headers and those of any folder of a
# lower rank; folders of equal rank do not see each other.
#   engine/core                                  0  scene objects, frame loop, log
#   engine/platform                              1  desktop services, platform events
#   engine/{store,physics,render,audio,input,net} 2  one module per library
#   engine/ui                                    3  draws with render, reads input
#   engine/app                                   4  the start-up that puts the modules together
#   framework                                    5
#   game                                         6
#   app                                          7  the program and its command line
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(rank_engine/core 0)
set(rank_engine/platform 1)
foreach(module store physics render audio input net)
  set(rank_engine/${module} 2)
endforeach()
set(rank_engine/ui 3)
set(rank_engine/app 4)
set(rank_framework 5)
set(rank_game 6)
set(rank_app 7)

# The folder that ranks a path: engine/<module>, or the top folder for the other layers.
function(layer_of path out)
  if(path MATCHES "^engine/([a-z_]+)/")
    set(${out} "engine/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^(framework|game|app)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
     ${SOURCE_DIR}/framework/*.h ${SOURCE_DIR}/framework/*.cpp
     ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)

set(faults 0)
foreach(source IN LISTS sources)
  layer_of(${source} from)
  if(NOT DEFINED rank_${from})
    message(SEND_ERROR "${source}: its folder ${from} has no rank")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    layer_of(${header} to)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED rank_${to})
      message(SEND_ERROR "${source}: includes ${header} from ${to}, which has no rank")
      math(EXPR faults "${faults} + 1")
    elseif(NOT rank_${to} LESS rank_${from})
      message(SEND_ERROR "${source}: ${from} may not include ${header} (${to} is not below it)")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) cross the layers upward or sideways")
endif()
message(STATUS "${checked} files keep to their layers")
