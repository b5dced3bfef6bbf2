# One precompiled header serves every target. It holds library headers only, so editing ours never rebuilds it.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
set(precompiled_headers
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list>
    <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# The same settings for all, or the precompiled header would be refused.
include_directories(src)
link_libraries(fmt::fmt Threads::Threads)
add_compile_definitions(_REENTRANT)
target_include_directories(precompiled PRIVATE src)
target_link_libraries(precompiled PRIVATE fmt::fmt Threads::Threads)

# add_layer(<name> [ON <layer below>] [USES <libraries>...])
# Layers are object libraries, so that a type which nothing names but content does is still linked and registered.
# Link with_<name> to get a layer and all those below it.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" ON USES)
    add_library(with_${name} INTERFACE)
    target_link_libraries(with_${name} INTERFACE ${layer_USES})
    if(layer_ON)
        target_link_libraries(with_${name} INTERFACE with_${layer_ON})
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "src/${name}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PRIVATE ${layer_USES})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        target_sources(with_${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    endif()
endfunction()

# add_program(<name> ON <layer> SOURCES <files>...)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" ON SOURCES)
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE with_${program_ON} build_facts)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    # Packed relative relocations: the loader writes 2 MB fewer pages of the program when it starts. The system's own
    # linker is the one that also marks the program as needing a loader that reads them.
    target_link_options(${name} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
endfunction()

# The only file that knows where the checkout is, and the keys that a build is given.
set(ADVERT_SDK_KEY "" CACHE STRING "The key that this build hands the advert mediation SDK")
configure_file(cmake/build_facts.cpp.in build_facts.cpp @ONLY)
add_library(build_facts STATIC "${PROJECT_BINARY_DIR}/build_facts.cpp")

add_library(sanitizer_defaults OBJECT cmake/sanitizer_defaults.cpp)
target_sources(build_facts INTERFACE $<TARGET_OBJECTS:sanitizer_defaults>)
