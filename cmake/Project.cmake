# Settings and helpers that every target of the project shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra>")

find_package(PkgConfig REQUIRED)
enable_testing()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Carries the sanitizers to the program and its tests. The asset tools stay free of them.
set(BRINDLE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
add_library(sanitizers INTERFACE)
if(BRINDLE_SANITIZERS)
    target_compile_options(sanitizers INTERFACE
        -fsanitize=${BRINDLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE -fsanitize=${BRINDLE_SANITIZERS})
endif()

# add_floor(<name> [<floors below>...]): a library of every source in the current folder.
function(add_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC sanitizers ${ARGN})
endfunction()
