# tvdata_build(OUTPUT <file> SOURCE <text> KIND <dict|flex|...> [TARGET <name>])
# Builds a binary data file from its readable source with the tvdata command at
# build time; the file is rebuilt when the source or the command changes.
# A custom target (TARGET, else one named after the output file) makes it part
# of "all", and others can depend on it.
function(tvdata_build)
  cmake_parse_arguments(TB "" "OUTPUT;SOURCE;KIND;TARGET" "" ${ARGN})
  if(NOT TB_OUTPUT OR NOT TB_SOURCE OR NOT TB_KIND)
    message(FATAL_ERROR "tvdata_build needs OUTPUT, SOURCE and KIND")
  endif()
  get_filename_component(source "${TB_SOURCE}" ABSOLUTE)
  get_filename_component(output "${TB_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(output_dir "${output}" DIRECTORY)
  add_custom_command(
      OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
      COMMAND tvdata ${TB_KIND} "${source}" "${output}"
      DEPENDS "${source}" tvdata
      COMMENT "tvdata ${TB_KIND} ${TB_SOURCE}"
      VERBATIM)
  if(TB_TARGET)
    set(target ${TB_TARGET})
  else()
    string(MAKE_C_IDENTIFIER "tvdata_${output}" target)
  endif()
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()
