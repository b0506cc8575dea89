# The game finds two folders beside itself: its resources, and the default back end.
# Each is the committed folder of that name plus what the makers in tools/ produce from content/.
set(OMBRILA_RESOURCES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources)
set(OMBRILA_BACKEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/backend)
file(MAKE_DIRECTORY ${OMBRILA_RESOURCES} ${OMBRILA_BACKEND})

add_custom_target(resources ALL)

# ombrila_resource_target(NAME FILES...): has the outputs of custom commands made with the resources.
function(ombrila_resource_target name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(resources ${name})
endfunction()

function(ombrila_copy_resource from to)
    add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to} DEPENDS ${from} VERBATIM)
    set(copied_files ${copied_files} ${to} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE committed_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} resources/* backend/*)
foreach(file IN LISTS committed_files)
    ombrila_copy_resource(${PROJECT_SOURCE_DIR}/${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file})
endforeach()

set(font_folder ${PROJECT_SOURCE_DIR}/build/font)
if(NOT EXISTS ${font_folder}/FredokaOne-Regular.ttf)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-font COMMAND_ERROR_IS_FATAL ANY)
endif()
ombrila_copy_resource(${font_folder}/FredokaOne-Regular.ttf ${OMBRILA_RESOURCES}/Fonts/FredokaOne-Regular.ttf)
ombrila_resource_target(copied_resources ${copied_files})
