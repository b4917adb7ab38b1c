# Checks what each folder of src/ may include: cmake -DSRC=<src folder> -P CheckLayers.cmake
# Fails, naming each offending line, when a file includes a folder its own may not, or when a
# file of the runtime (platform/) names the game.
#
# The folders, bottom to top:
#   platform  the game-agnostic runtime (values, events, loop, sockets, display tree, window)
#   net       the packet format and the socket engine
#   utils     language, configuration, local store and text/time helpers
#   events    the events that carry data
#   models    the state proxies and records
#   commands  the handlers of the server's messages, one per command family
#   classes   the app shell and controllers; views: the screens; src/*.h: the start-up and settings
# Upward includes that the game's own layout makes are listed by name below.

set(allowed_platform platform)
set(allowed_net platform net)
set(allowed_utils platform net utils root
    models/ServerInfo.h models/protocol/ColorProtocol.h classes/GameApp.h classes/ViewController.h
    views/AlertController.h)
set(allowed_events platform events models)
set(allowed_models platform net utils events models root
    views/store/info/ classes/ViewController.h classes/ModelLocator.h views/base/BaseView.h)
set(allowed_commands platform net utils events models commands classes root
    views/store/info/ views/tip/SimpleAlertTip.h)
set(allowed_classes *)
set(allowed_views *)
set(allowed_root *)

if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P CheckLayers.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
if(NOT files)
  message(FATAL_ERROR "layering: no sources under ${SRC}")
endif()
set(faults "")
foreach(file IN LISTS files)
  string(FIND "${file}" "/" slash)
  if(slash EQUAL -1)
    set(folder root)
  else()
    string(SUBSTRING "${file}" 0 ${slash} folder)
  endif()
  if(NOT DEFINED allowed_${folder})
    string(APPEND faults "\n  ${file}: folder ${folder} has no rule")
    continue()
  endif()
  set(allowed ${allowed_${folder}})
  file(READ ${SRC}/${file} text)
  if(folder STREQUAL "platform" AND text MATCHES "[Kk]estoria|KESTORIA")
    string(APPEND faults "\n  ${file} names the game")
  endif()
  if(allowed STREQUAL "*")
    continue()
  endif()
  string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" header "${line}")
    string(FIND "${header}" "/" hs)
    if(hs EQUAL -1)
      set(target root)
    else()
      string(SUBSTRING "${header}" 0 ${hs} target)
    endif()
    set(ok FALSE)
    foreach(rule IN LISTS allowed)
      if(rule STREQUAL target OR rule STREQUAL header)
        set(ok TRUE)
      elseif(rule MATCHES "/$")
        string(FIND "${header}" "${rule}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endif()
    endforeach()
    if(NOT ok)
      string(APPEND faults "\n  ${file} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "layering:${faults}")
endif()
message(STATUS "layering: ${SRC} keeps its folders' rules")
