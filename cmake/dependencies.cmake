# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
foreach(package Threads ZLIB OpenSSL CURL Freetype fmt glm nlohmann_json CLI11 GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)

# The pkg-config files of these two modules would pull in Lua's C build beside the C++ one.
find_library(LUA_CJSON lua5.4-cjson REQUIRED)
find_library(LUA_SOCKET lua5.4-socket REQUIRED)
add_library(lua INTERFACE)
target_link_libraries(lua INTERFACE ${LUA_CJSON} ${LUA_SOCKET} PkgConfig::LUA)

# SDL_mixer passes on feature macros of its own dependencies, which would void the precompiled headers.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
