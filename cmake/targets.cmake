# How every library and program of the project is built.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(MOLD mold)
if(MOLD)
  # Without page-aligned segments, this mold can end the read-only relocations on an unmapped page, and the loader
  # then refuses the program.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# The standard headers that nearly every file needs are parsed once for the whole project.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <set> <span> <sstream> <string> <thread> <unordered_map> <utility> <variant> <vector>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/mat4x4.hpp>)

# slotshell_library(name folder dependencies...): all sources under the folder, except a program's main.cpp.
function(slotshell_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# slotshell_program(name sources dependencies...)
function(slotshell_program name sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
