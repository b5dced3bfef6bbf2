# Every library is a Debian package; tools/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET zlib libcrypto)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET glesv2 sdl2 SDL2_image imgui stb)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET openal sndfile ogg)
# Only the headers: the engine opens the film decoder with the first film (src/engine/video/theora_film.cpp). The
# encoder is for the tests' films.
pkg_check_modules(Film REQUIRED theoradec)
pkg_check_modules(FilmMaking REQUIRED IMPORTED_TARGET theoraenc)
pkg_check_modules(Host REQUIRED IMPORTED_TARGET sdl2 sqlite3)
# Only the headers: the desktop opens the web library at its first request (src/desktop/curl_http.cpp).
pkg_check_modules(Web REQUIRED libcurl)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Navigation INTERFACE)
target_include_directories(Navigation SYSTEM INTERFACE "${RECAST_HEADERS}")
target_link_libraries(Navigation INTERFACE Recast Detour DetourCrowd)
