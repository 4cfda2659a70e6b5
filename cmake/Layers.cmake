# The game's layers, lowest first. Each is a library of its own folder that links only the layers it
# may include; `idlefort_layer_check` (run on every build) fails when a source includes a layer that is
# not below it, or when code outside engine/ includes a platform header.
#
#   engine            the platform layer (SDL, SQLite and other platform headers live only here)
#   core              types, constants, helpers, pools, the event bus, singleton and dialog bases
#   data              designer tables, the profile store, progress records
#   services          ads, analytics, attribution, remote configuration (local stand-ins)
#   game              the application manager, sound, the per-run stores
#   battle, lobby     the battle scene; the lobby and permanent progression
#   events, candy     seasonal events and the Valentine mode; the candy mode
#   debug             the debug panel
#   app               the executable
set(IDLEFORT_LAYERS core data services game battle lobby events candy debug)
set(IDLEFORT_SEES_core engine core)
set(IDLEFORT_SEES_data ${IDLEFORT_SEES_core} data)
set(IDLEFORT_SEES_services ${IDLEFORT_SEES_data} services)
set(IDLEFORT_SEES_game ${IDLEFORT_SEES_services} game)
set(IDLEFORT_SEES_battle ${IDLEFORT_SEES_game} battle)
set(IDLEFORT_SEES_lobby ${IDLEFORT_SEES_game} lobby)
set(IDLEFORT_SEES_events ${IDLEFORT_SEES_game} battle lobby events)
set(IDLEFORT_SEES_candy ${IDLEFORT_SEES_game} battle candy)
set(IDLEFORT_SEES_debug ${IDLEFORT_SEES_game} battle lobby events candy debug)
set(IDLEFORT_SEES_app ${IDLEFORT_SEES_debug} app)

# One library per layer; a folder without sources yet is an interface library of its dependencies.
foreach(layer IN LISTS IDLEFORT_LAYERS)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${layer}/*.cpp")
  set(deps)
  foreach(seen IN LISTS IDLEFORT_SEES_${layer})
    if(NOT seen STREQUAL layer)
      list(APPEND deps idlefort_${seen})
    endif()
  endforeach()
  if(sources)
    add_library(idlefort_${layer} STATIC ${sources})
    target_link_libraries(idlefort_${layer} PUBLIC ${deps} PRIVATE nlohmann_json::nlohmann_json)
    add_dependencies(idlefort_${layer} idlefort_layer_check)
  else()
    add_library(idlefort_${layer} INTERFACE)
    target_link_libraries(idlefort_${layer} INTERFACE ${deps})
  endif()
endforeach()

# Everything of the game, for the executable, the tests, the benchmarks and the tools.
add_library(idlefort_game_all INTERFACE)
foreach(layer IN LISTS IDLEFORT_LAYERS)
  target_link_libraries(idlefort_game_all INTERFACE idlefort_${layer})
endforeach()

# The include check reads every source and header of the layers and the app; it reruns when one changes.
set(check_args)
set(check_files)
foreach(layer IN LISTS IDLEFORT_LAYERS ITEMS engine app)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${layer}/*.cpp" "${CMAKE_SOURCE_DIR}/${layer}/*.h")
  list(APPEND check_files ${files})
  if(NOT layer STREQUAL engine)
    list(JOIN IDLEFORT_SEES_${layer} "," sees)
    list(APPEND check_args "-DSEES_${layer}=${sees}")
  endif()
endforeach()
list(JOIN IDLEFORT_LAYERS "," layers)
set(stamp "${CMAKE_BINARY_DIR}/layer-check.stamp")
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} "-DROOT=${CMAKE_SOURCE_DIR}" "-DLAYERS=${layers},app,engine" ${check_args}
          "-DSTAMP=${stamp}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake"
  DEPENDS ${check_files} "${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake" "${CMAKE_SOURCE_DIR}/cmake/Layers.cmake"
  COMMENT "Checking that every layer includes only the layers below it"
  VERBATIM)
add_custom_target(idlefort_layer_check ALL DEPENDS ${stamp})
add_dependencies(idlefort_engine idlefort_layer_check)
