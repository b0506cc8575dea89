set(OMBRILA_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <string> <thread> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>)

# The settings shared by all code that runs in the game or its tests.
function(ombrila_game_code target)
    target_compile_definitions(${target} PRIVATE GLM_FORCE_CTOR_INIT OMBRILA_VERSION="${PROJECT_VERSION}")
    if(OMBRILA_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${OMBRILA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${OMBRILA_SANITIZERS})
    endif()
endfunction()

# ombrila_library(NAME FOLDERS ...): every source below the folders, except a main.cpp.
function(ombrila_library name)
    cmake_parse_arguments(arg "" "" FOLDERS ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    ombrila_game_code(${name})
    target_precompile_headers(${name} PRIVATE ${OMBRILA_COMMON_HEADERS})
endfunction()

# ombrila_program(NAME SOURCES...): a program that runs the game, with the resources beside it.
function(ombrila_program name)
    add_executable(${name} ${ARGN})
    ombrila_game_code(${name})
    target_link_libraries(${name} PRIVATE ombrila_game)
    add_dependencies(${name} resources)
endfunction()

# ombrila_maker(NAME SOURCES...): a program that makes resources. Always optimised and never
# sanitised, because every build waits for it.
function(ombrila_maker name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -O2 -g0)
endfunction()
