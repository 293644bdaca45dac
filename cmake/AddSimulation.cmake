# aurivel_add_simulation(NAME FOLDER CORE_SOURCES file... SCREEN_SOURCES file...)
#
# Adds the simulation in FOLDER (file names relative to it): its Qt-free
# sources join aurivel_core; its screen sources become the object library
# aurivel_NAME_screen on the toolkit, which aurivel_ui links. A simulation
# whose screen is still to come gives core sources only. The screen also
# needs its row in app/Simulations.cpp.
function(aurivel_add_simulation name folder)
  cmake_parse_arguments(S "" "" "CORE_SOURCES;SCREEN_SOURCES" ${ARGN})
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "aurivel_add_simulation(${name}): unknown arguments ${S_UNPARSED_ARGUMENTS}")
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  list(TRANSFORM S_CORE_SOURCES PREPEND ${dir}/)
  list(TRANSFORM S_SCREEN_SOURCES PREPEND ${dir}/)
  if(S_CORE_SOURCES)
    target_sources(aurivel_core PRIVATE ${S_CORE_SOURCES})
  endif()
  if(S_SCREEN_SOURCES)
    add_library(aurivel_${name}_screen OBJECT ${S_SCREEN_SOURCES})
    target_link_libraries(aurivel_${name}_screen PUBLIC aurivel_toolkit)
    aurivel_reuse_pch(aurivel_${name}_screen aurivel_toolkit)
    set_property(GLOBAL APPEND PROPERTY AURIVEL_SIMULATION_SCREENS aurivel_${name}_screen)
  endif()
endfunction()
