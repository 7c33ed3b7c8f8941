# Fails when a source file includes a header of a library that its own library or program does
# not link, directly or through the libraries it links.
#   cmake -DMANIFEST=<build>/layers.cmake -P check_layers.cmake
# The manifest (written by quendora_write_layers) sets SRC_ROOT, UNITS, and per unit DIR_<unit>
# and ALLOWED_<unit> (the folders of the unit and of every library it links), and LIB_DIRS (the
# folder of every library).
cmake_minimum_required(VERSION 3.25)
if(NOT MANIFEST)
  message(FATAL_ERROR "check_layers: MANIFEST is not set")
endif()
include(${MANIFEST})

set(faults "")
foreach(unit IN LISTS UNITS)
  set(dir ${DIR_${unit}})
  file(GLOB sources ${dir}/*.cpp ${dir}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      # A header is looked for beside the including file first, then under the source root.
      if(EXISTS ${dir}/${header})
        set(found ${dir}/${header})
      elseif(EXISTS ${SRC_ROOT}/${header})
        set(found ${SRC_ROOT}/${header})
      else()
        continue()
      endif()
      get_filename_component(found ${found} ABSOLUTE)
      get_filename_component(header_dir ${found} DIRECTORY)
      if(header_dir IN_LIST LIB_DIRS AND NOT header_dir IN_LIST ALLOWED_${unit})
        file(RELATIVE_PATH shown ${SRC_ROOT}/.. ${source})
        file(RELATIVE_PATH owner ${SRC_ROOT} ${header_dir})
        list(APPEND faults "${shown} (${unit}) includes \"${header}\" from src/${owner}, which ${unit} does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n  " listed "${faults}")
  message(FATAL_ERROR "Includes against the layering (${count}):\n  ${listed}")
endif()
list(LENGTH UNITS count)
message(STATUS "Layering holds for ${count} libraries and programs.")
