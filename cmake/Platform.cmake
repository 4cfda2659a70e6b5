# Presentation libraries of the engine: window, renderer and input (SDL2), text (SDL2_ttf, built with
# HarfBuzz on Debian) and PNG/SVG images (SDL2_image). Linked privately: no public engine header includes
# their headers, so only engine/ sees them. Debian ships CMake configs for all three; pkg-config is the
# fallback for systems that do not.
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_ttf CONFIG QUIET)
find_package(SDL2_image CONFIG QUIET)

if(TARGET SDL2::SDL2 AND TARGET SDL2_ttf::SDL2_ttf AND TARGET SDL2_image::SDL2_image)
  target_link_libraries(idlefort_engine PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image)
else()
  pkg_check_modules(IDLEFORT_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
  target_link_libraries(idlefort_engine PRIVATE PkgConfig::IDLEFORT_SDL)
endif()
