# The build's assets folder: the tree's assets/ plus what is located at configure time and what is
# generated at build time (the sounds, by tools/).
# Programs and tests find it beside their own folder (build/<preset>/assets).
set(GYRO_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
# git keeps no empty folders: a fresh clone may have no assets/ until something is put there.
file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${GYRO_ASSETS_DIR})
file(COPY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${GYRO_ASSETS_DIR})

# The UI font, looked for in the fonts folder of each install prefix; set GYRO_FONT_DIR to use
# another copy.
set(font_roots)
foreach(prefix IN LISTS CMAKE_SYSTEM_PREFIX_PATH)
  list(APPEND font_roots ${prefix}/share/fonts)
endforeach()
find_path(GYRO_FONT_DIR DejaVuSans.ttf PATHS ${font_roots} PATH_SUFFIXES truetype/dejavu dejavu TTF
          DOC "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(GYRO_UI_FONT ${GYRO_FONT_DIR}/DejaVuSans.ttf)
set(GYRO_UI_FONT_BOLD ${GYRO_FONT_DIR}/DejaVuSans-Bold.ttf)
if(NOT GYRO_FONT_DIR OR NOT EXISTS ${GYRO_UI_FONT_BOLD})
  message(FATAL_ERROR "The DejaVu font was not found: run scripts/install-deps, or set GYRO_FONT_DIR")
endif()
file(COPY ${GYRO_UI_FONT} ${GYRO_UI_FONT_BOLD} DESTINATION ${GYRO_ASSETS_DIR}/fonts)

# Copy changed asset files on every build, so that shader edits need no reconfigure.
file(GLOB_RECURSE GYRO_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_target(gyro_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${GYRO_ASSETS_DIR}
  DEPENDS ${GYRO_ASSET_SOURCES})
