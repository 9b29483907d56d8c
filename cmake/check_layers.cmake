# Checks that the designer's includes point down its declared order of subsystems and that the other
# programs and the base layers include nothing of the designer. (That no function is kept in a
# program's globals is a rule of the compiler: platform/forms/kept_data.h.) Run with
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_layers.cmake
# It prints every offending include with its file and fails when there is one.
#
# How to read a failure: "designer/input/x.cpp includes designer/results/y.h: input may not use
# results (listed after it in designer/layers.txt)" means that a lower subsystem reaches up. Turn
# the call round: the lower one raises an event of base (design_events.h) or takes what it needs
# as an argument, and the higher one subscribes or passes it in.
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

# The sources of a subsystem, from the repository.
function(subsystem_sources layer result)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/designer/${layer}/*.h
       ${SOURCE_DIR}/designer/${layer}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The subsystems: no include may point up the list.
foreach(layer ${layers})
  list(FIND layers ${layer} own)
  subsystem_sources(${layer} sources)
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

# A window belongs to the subsystem that defines it (its class declares `Name = "..."`). A lower
# subsystem never names a window of a higher one, neither to find a window nor in a
# {window, control} address of one of its boxes: such a string reaches up unseen by the includes.
# The Italian text of a caption row {control, Italian, English} is a word the user reads, not an
# address ("Acciaio", steel, is also a window's name), and is left out before the names are looked
# at; a row counts as a caption only where its third string is English words (a capital, then
# small letters, spaces and punctuation: "Steel"), never a control or a window ("Text1").
foreach(layer ${layers})
  list(FIND layers ${layer} own)
  subsystem_sources(${layer} sources)
  foreach(source ${sources})
    file(STRINGS ${SOURCE_DIR}/${source} names REGEX "Name = \"[A-Za-z0-9_]+\"")
    foreach(name ${names})
      string(REGEX REPLACE "^.*Name = \"([A-Za-z0-9_]+)\".*$" "\\1" name "${name}")
      set(window_owner_${name} ${own})
      set(window_layer_${name} ${layer})
    endforeach()
  endforeach()
endforeach()
foreach(layer ${layers})
  list(FIND layers ${layer} own)
  subsystem_sources(${layer} sources)
  foreach(source ${sources})
    file(READ ${SOURCE_DIR}/${source} text)
    string(REGEX MATCHALL "{ *\"[A-Za-z0-9_]+\" *, *\"[^\";]*\" *, *\"[^\";]*\" *}" rows "${text}")
    foreach(row ${rows})
      string(REGEX REPLACE "^{ *(\"[A-Za-z0-9_]+\") *, *\"[^\"]*\" *, *\"([^\"]*)\" *}$" "\\1;\\2" parts "${row}")
      list(GET parts 0 control)
      list(GET parts 1 english)
      if(english MATCHES "^[A-Z][a-z]*([ ,.:'()/-]+[A-Za-z]*)*$" AND NOT DEFINED window_owner_${english})
        string(REPLACE "${row}" "{${control}}" text "${text}")
      endif()
    endforeach()
    string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" literals "${text}")
    list(REMOVE_DUPLICATES literals)
    foreach(literal ${literals})
      string(REPLACE "\"" "" name "${literal}")
      if(DEFINED window_owner_${name} AND window_owner_${name} GREATER own)
        report("${source} names the window ${name} of ${window_layer_${name}}: ${layer} may not address the windows of ${window_layer_${name}} (listed after it in designer/layers.txt)")
      endif()
    endforeach()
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
