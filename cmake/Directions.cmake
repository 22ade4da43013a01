# The translation directions. Each direction has one manifest in cmake/directions/ that names
# its prefix, its folder of readable sources below data/, the libraries that translate it and
# its data files. The data build (data/), the installation set (setup/set/) and the golden
# tests (data/tests/) take their lists from the manifest, so that a file is named once.
#
# tralvex_direction(<PREFIX> [UNOFFERED] FOLDER <folder> ENGINES <targets>... FILES <rows>...)
# Declares a direction. An UNOFFERED direction's data files are built and installed, but it
# is not yet part of the installation set: tralvex_directions leaves it out unless asked for
# ALL. <folder> lies below data/; ENGINES are the targets of the libraries
# that translate the direction, in the order a host loads them; each row of FILES is four
# words:
#   <name> <file> <kind> <source>
# the short name of the file's build target (data_<folder>_<name>, "-" read as "_"), the file
# the engines read, the tvdata kind that builds it and its source in the folder. A mistake in
# the manifest, or a folder or source that is missing, stops the configure step.
function(tralvex_direction prefix)
  cmake_parse_arguments(D "UNOFFERED" "FOLDER" "ENGINES;FILES" ${ARGN})
  set(where "the manifest of direction \"${prefix}\"")
  if(D_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${where} has words it does not read: ${D_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT prefix MATCHES "^[A-Z][A-Z]$")
    message(FATAL_ERROR "${where}: a direction's prefix is two capital letters")
  endif()
  get_property(known GLOBAL PROPERTY TRALVEX_ALL_DIRECTIONS)
  if(prefix IN_LIST known)
    message(FATAL_ERROR "${where} is declared twice")
  endif()
  if(NOT D_FOLDER OR NOT D_ENGINES OR NOT D_FILES)
    message(FATAL_ERROR "${where} needs FOLDER, ENGINES and FILES")
  endif()
  set(source_dir ${PROJECT_SOURCE_DIR}/data/${D_FOLDER})
  if(NOT IS_DIRECTORY ${source_dir})
    message(FATAL_ERROR "${where} names the folder data/${D_FOLDER}, which is missing")
  endif()
  list(LENGTH D_FILES count)
  math(EXPR odd "${count} % 4")
  if(NOT odd EQUAL 0)
    message(FATAL_ERROR "${where}: each row of FILES is four words (name, file, kind, source)")
  endif()

  string(REPLACE "-" "_" id ${D_FOLDER})
  set(files "")
  set(kinds "")
  set(sources "")
  set(targets "")
  math(EXPR last "${count} - 1")
  foreach(first RANGE 0 ${last} 4)
    list(SUBLIST D_FILES ${first} 4 row)
    list(GET row 0 name)
    list(GET row 1 file)
    list(GET row 2 kind)
    list(GET row 3 source)
    # The engines build each name from a stem and the prefix; the device's file system ignores
    # case, so "grammar.re" is as good as "GRAMMAR.RE".
    string(TOUPPER "${file}" upper)
    if(NOT upper MATCHES "^[A-Z0-9_]+\\.${prefix}$")
      message(FATAL_ERROR "${where}: the file \"${file}\" is not a stem followed by .${prefix}")
    endif()
    if(file IN_LIST files OR data_${id}_${name} IN_LIST targets)
      message(FATAL_ERROR "${where} lists \"${name}\" or \"${file}\" twice")
    endif()
    if(NOT EXISTS ${source_dir}/${source})
      message(FATAL_ERROR "${where}: the source data/${D_FOLDER}/${source} of ${file} is missing")
    endif()
    list(APPEND files ${file})
    list(APPEND kinds ${kind})
    list(APPEND sources ${source})
    list(APPEND targets data_${id}_${name})
  endforeach()

  set_property(GLOBAL APPEND PROPERTY TRALVEX_ALL_DIRECTIONS ${prefix})
  if(NOT D_UNOFFERED)
    set_property(GLOBAL APPEND PROPERTY TRALVEX_DIRECTIONS ${prefix})
  endif()
  set(field_FOLDER ${D_FOLDER})
  set(field_ID ${id})
  set(field_SOURCE_DIR ${source_dir})
  set(field_BUILT_DIR ${PROJECT_BINARY_DIR}/data/${D_FOLDER})
  set(field_ENGINES ${D_ENGINES})
  set(field_FILES ${files})
  set(field_KINDS ${kinds})
  set(field_SOURCES ${sources})
  set(field_TARGETS ${targets})
  foreach(field FOLDER ID SOURCE_DIR BUILT_DIR ENGINES FILES KINDS SOURCES TARGETS)
    set_property(GLOBAL PROPERTY TRALVEX_DIRECTION_${prefix}_${field} "${field_${field}}")
  endforeach()
endfunction()

# tralvex_directions(<var> [ALL])
# The prefixes of the declared directions, in the order of their manifests; with ALL the
# unoffered ones too.
function(tralvex_directions var)
  if(ARGV1 STREQUAL "ALL")
    get_property(known GLOBAL PROPERTY TRALVEX_ALL_DIRECTIONS)
  else()
    get_property(known GLOBAL PROPERTY TRALVEX_DIRECTIONS)
  endif()
  set(${var} "${known}" PARENT_SCOPE)
endfunction()

# tralvex_direction_get(<PREFIX> <field> <var>)
# One field of a direction's manifest: FOLDER (en-ru), ID (en_ru), SOURCE_DIR, BUILT_DIR (where
# the data build writes its files), ENGINES, and the lists of its files, one entry per file in
# the manifest's order: FILES, KINDS, SOURCES and TARGETS (the data build's targets).
function(tralvex_direction_get prefix field var)
  get_property(known GLOBAL PROPERTY TRALVEX_ALL_DIRECTIONS)
  if(NOT prefix IN_LIST known)
    message(FATAL_ERROR "no manifest in cmake/directions/ declares the direction \"${prefix}\"")
  endif()
  get_property(defined GLOBAL PROPERTY TRALVEX_DIRECTION_${prefix}_${field} SET)
  if(NOT defined)
    message(FATAL_ERROR "a direction's manifest has no field \"${field}\"")
  endif()
  get_property(value GLOBAL PROPERTY TRALVEX_DIRECTION_${prefix}_${field})
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# tralvex_direction_load(<PREFIX> <var>)
# Every field of a direction's manifest into <var>_<field> (<var>_FILES, <var>_ENGINES, ...).
function(tralvex_direction_load prefix var)
  foreach(field FOLDER ID SOURCE_DIR BUILT_DIR ENGINES FILES KINDS SOURCES TARGETS)
    tralvex_direction_get(${prefix} ${field} value)
    set(${var}_${field} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

# The manifests, one per direction. A new direction adds its file to cmake/directions/ and
# its name here.
foreach(direction IN ITEMS en-ru ru-en fr-en en-fr)
  include(${CMAKE_CURRENT_LIST_DIR}/directions/${direction}.cmake)
endforeach()
