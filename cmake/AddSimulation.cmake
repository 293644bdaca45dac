# aurivel_add_simulation(FOLDER CORE_SOURCES file... SCREEN_SOURCES file...
#                        [RESOURCES file.qrc...] [LIBS target...]
#                        [EXAMPLE_LESSONS pattern...])
#
# Adds the simulation in FOLDER (file names and patterns relative to it):
# its Qt-free sources join aurivel_core; its screen sources, with the Qt
# resource files compiled in, become the object library
# aurivel_FOLDER_screen on the toolkit and LIBS, which aurivel_ui links.
# Lesson files matching EXAMPLE_LESSONS are installed as examples for
# teachers to copy and change. A simulation whose screen is still to come
# gives core sources only. The screen also needs its row in
# app/Simulations.cpp.
#
# The screen's explanation inside the program, FOLDER/explanation.html in
# English and FOLDER/explanation_LANGUAGE.html for each translation, is
# compiled in under :/explanations/FOLDER/ (toolkit/ExplanationPanel.h
# loads it). The files of every simulation join one static library, whose
# resources Qt registers in every program linking a screen, the main
# program included, without a call in the screen's code.
function(aurivel_add_simulation folder)
  cmake_parse_arguments(S "" "" "CORE_SOURCES;SCREEN_SOURCES;RESOURCES;LIBS;EXAMPLE_LESSONS" ${ARGN})
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "aurivel_add_simulation(${folder}): unknown arguments ${S_UNPARSED_ARGUMENTS}")
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  foreach(list CORE_SOURCES SCREEN_SOURCES RESOURCES EXAMPLE_LESSONS)
    list(TRANSFORM S_${list} PREPEND ${dir}/)
  endforeach()
  if(S_CORE_SOURCES)
    target_sources(aurivel_core PRIVATE ${S_CORE_SOURCES})
  endif()
  if(S_SCREEN_SOURCES)
    set(resource_sources)
    if(S_RESOURCES)
      qt_add_resources(resource_sources ${S_RESOURCES})
    endif()
    set(screen aurivel_${folder}_screen)
    add_library(${screen} OBJECT ${S_SCREEN_SOURCES} ${resource_sources})
    target_link_libraries(${screen} PUBLIC aurivel_toolkit ${S_LIBS})
    aurivel_reuse_pch(${screen} aurivel_toolkit)
    set_property(GLOBAL APPEND PROPERTY AURIVEL_SIMULATION_SCREENS ${screen})
    file(GLOB explanations CONFIGURE_DEPENDS ${dir}/explanation.html ${dir}/explanation_*.html)
    if(explanations)
      if(NOT TARGET aurivel_explanations)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/explanations.cpp
          CONTENT "// The explanations are this library's Qt resources.\n")
        add_library(aurivel_explanations STATIC ${PROJECT_BINARY_DIR}/generated/explanations.cpp)
        set_target_properties(aurivel_explanations PROPERTIES AUTOMOC OFF)
        target_link_libraries(aurivel_explanations PUBLIC Qt6::Core)
      endif()
      qt_add_resources(aurivel_explanations ${folder}_explanation PREFIX /explanations/${folder} BASE ${dir}
        FILES ${explanations})
      target_link_libraries(${screen} PUBLIC aurivel_explanations)
    endif()
  elseif(S_RESOURCES OR S_LIBS)
    message(FATAL_ERROR "aurivel_add_simulation(${folder}): RESOURCES and LIBS belong to a screen")
  endif()
  if(S_EXAMPLE_LESSONS)
    file(GLOB lessons ${S_EXAMPLE_LESSONS})
    install(FILES ${lessons} DESTINATION share/aurivel/lessons)
  endif()
endfunction()
