# Media services of the engine: audio through SDL2_mixer, and the JSON reader used by the translation
# tables and the skeleton assets. Linked privately: no public engine header includes SDL_mixer or the
# JSON header. Debian ships a CMake config for SDL2_mixer; pkg-config is the fallback elsewhere.
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_mixer CONFIG QUIET)

if(TARGET SDL2::SDL2 AND TARGET SDL2_mixer::SDL2_mixer)
  target_link_libraries(idlefort_engine PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer)
else()
  pkg_check_modules(IDLEFORT_SDL_MIXER REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
  target_link_libraries(idlefort_engine PRIVATE PkgConfig::IDLEFORT_SDL_MIXER)
endif()
target_link_libraries(idlefort_engine PRIVATE nlohmann_json::nlohmann_json)
