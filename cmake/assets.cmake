# The build's assets folder: the tree's assets/ plus what is generated or located at configure time.
# Programs and tests find it beside their own folder (build/<preset>/assets).
set(GYRO_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
# git keeps no empty folders: a fresh clone may have no assets/ until something is put there.
file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${GYRO_ASSETS_DIR})
file(COPY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${GYRO_ASSETS_DIR})

find_file(GYRO_UI_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(GYRO_UI_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT GYRO_UI_FONT OR NOT GYRO_UI_FONT_BOLD)
  message(FATAL_ERROR "The DejaVu font was not found: run scripts/install-deps")
endif()
file(COPY ${GYRO_UI_FONT} ${GYRO_UI_FONT_BOLD} DESTINATION ${GYRO_ASSETS_DIR}/fonts)

# Copy changed asset files on every build, so that shader edits need no reconfigure.
file(GLOB_RECURSE GYRO_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_target(gyro_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${GYRO_ASSETS_DIR}
  DEPENDS ${GYRO_ASSET_SOURCES})

# The game's sounds are synthesised at build time into the assets folder.
add_executable(gyro_sound_synth ${CMAKE_SOURCE_DIR}/tools/sound_synth.cpp)
target_link_libraries(gyro_sound_synth PRIVATE gyro_options PkgConfig::SNDFILE)
set(GYRO_SOUND_FILES)
foreach(sound click button_press countdown crash music_menu music_run)
  list(APPEND GYRO_SOUND_FILES ${GYRO_ASSETS_DIR}/sounds/${sound}.wav)
endforeach()
add_custom_command(OUTPUT ${GYRO_SOUND_FILES}
  COMMAND gyro_sound_synth ${GYRO_ASSETS_DIR}/sounds
  DEPENDS gyro_sound_synth
  COMMENT "Synthesising the game's sounds")
add_custom_target(gyro_sounds DEPENDS ${GYRO_SOUND_FILES})
add_dependencies(gyro_assets gyro_sounds)
