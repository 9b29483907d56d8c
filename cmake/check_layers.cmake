# Checks that the designer's includes point down its declared order of subsystems, that no function
# is kept in the globals of any window program (through which a lower part could call a higher one),
# and that the other programs and the base layers include nothing of the designer. Run with
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_layers.cmake
# It prints every offending include with its file and fails when there is one.
#
# How to read a failure: "designer/input/x.cpp includes designer/results/y.h: input may not use
# results (listed after it in designer/layers.txt)" means that a lower subsystem reaches up. Turn
# the call round: the lower one raises an event of base (design_events.h) or takes what it needs
# as an argument, and the higher one subscribes or passes it in. The same holds for a function kept
# in the program's globals ("... is kept in the program's globals and holds a function"): whoever
# fills it is above whoever calls it, so the call belongs to a subsystem above both (as runs starts
# the verification runs) or the function is handed in.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: give -DSOURCE_DIR=<repository>")
endif()

file(STRINGS ${SOURCE_DIR}/designer/layers.txt layer_lines)
set(layers)
foreach(line ${layer_lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  list(APPEND layers ${line})
endforeach()

set(failures 0)
macro(report text)
  message("${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Every folder of designer/ is a listed subsystem (pictures are data).
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/designer ${SOURCE_DIR}/designer/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/designer/${entry} AND NOT entry STREQUAL "pictures")
    list(FIND layers ${entry} index)
    if(index LESS 0)
      report("designer/${entry}: a folder that designer/layers.txt does not list")
    endif()
  endif()
endforeach()

# Lines of a file that include something of the designer, as "line<TAB>subsystem-or-file".
function(designer_includes file result)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]designer/")
  set(found)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]designer/([^/\">]+).*$" "\\1" target "${line}")
    list(APPEND found ${target})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A subsystem names another by its path from the repository, never by a relative way up.
file(GLOB_RECURSE designer_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/designer/*.h ${SOURCE_DIR}/designer/*.cpp)
foreach(source ${designer_sources})
  file(STRINGS ${SOURCE_DIR}/${source} upward REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  if(upward)
    report("${source} includes a header by a relative path out of its folder: write designer/<subsystem>/...")
  endif()
endforeach()

# The subsystems: no include may point up the list.
foreach(layer ${layers})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/designer/${layer})
    continue()
  endif()
  list(FIND layers ${layer} own)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/designer/${layer}/*.h
       ${SOURCE_DIR}/designer/${layer}/*.cpp)
  foreach(source ${sources})
    designer_includes(${SOURCE_DIR}/${source} targets)
    foreach(target ${targets})
      list(FIND layers ${target} index)
      if(index LESS 0)
        report("${source} includes designer/${target}: ${layer} may use only the subsystems of designer/layers.txt")
      elseif(index GREATER own)
        report("${source} includes designer/${target}/...: ${layer} may not use ${target} (listed after it in designer/layers.txt)")
      endif()
    endforeach()
  endforeach()
endforeach()

# What a part of a program keeps in the program's globals (program.globals<T>()) is data and events,
# never a function: a lower part that called a higher one through a function kept there would reach
# up unseen by the includes, and would do nothing while it was not filled. The same holds in the
# rebar and masonry programs and in what the programs share.
file(GLOB_RECURSE program_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/designer/*.h ${SOURCE_DIR}/designer/*.cpp
     ${SOURCE_DIR}/rebar/*.h ${SOURCE_DIR}/rebar/*.cpp ${SOURCE_DIR}/masonry/*.h ${SOURCE_DIR}/masonry/*.cpp
     ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp)
set(kept_types)
foreach(source ${program_sources})
  file(READ ${SOURCE_DIR}/${source} text)
  string(REGEX MATCHALL "globals<[A-Za-z_0-9:]+>" uses "${text}")
  foreach(use ${uses})
    string(REGEX REPLACE "^globals<(.*::)?([A-Za-z_0-9]+)>$" "\\2" type "${use}")
    list(APPEND kept_types ${type})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES kept_types)
foreach(source ${program_sources})
  file(READ ${SOURCE_DIR}/${source} text)
  foreach(type ${kept_types})
    string(REGEX MATCH "(struct|class)[ \t]+${type}([ \t\n]+[^;{]*)?{" opening "${text}")
    if(NOT opening)
      continue()
    endif()
    string(FIND "${text}" "${opening}" start)
    string(SUBSTRING "${text}" ${start} -1 definition)
    string(FIND "${definition}" "\n};" end)
    string(SUBSTRING "${definition}" 0 ${end} definition)
    if(definition MATCHES "std::function|\\(\\*[A-Za-z_0-9]*\\)[ \t]*\\(")
      report("${source}: ${type} is kept in the program's globals and holds a function, through which a lower subsystem would call a higher one unseen: make the call from a subsystem above both, or hand the function in as an argument")
    endif()
  endforeach()
endforeach()

# The other programs and the layers below the designer know nothing of it.
foreach(folder rebar masonry solver common platform)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.hpp)
  foreach(source ${sources})
    designer_includes(${SOURCE_DIR}/${source} targets)
    if(targets)
      report("${source} includes the designer: ${folder}/ may not use designer/")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} fault(s) against the order of designer/layers.txt")
endif()
list(LENGTH layers count)
message("designer includes follow the order of ${count} subsystems")
