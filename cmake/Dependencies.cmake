# Every third-party library comes from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(liblzf REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)

# The window keeps X errors from ending the game (Xlib's default handler exits).
find_package(X11)

add_library(stonewake_deps INTERFACE)
target_link_libraries(stonewake_deps INTERFACE
  Threads::Threads fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json
  CURL::libcurl OpenSSL::SSL OpenSSL::Crypto box2d::box2d pugixml::pugixml liblzf::liblzf PkgConfig::SDL2 ${CMAKE_DL_LIBS})
if(X11_FOUND)
  target_link_libraries(stonewake_deps INTERFACE X11::X11)
endif()
