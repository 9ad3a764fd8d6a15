# Where an installed game keeps its parts, below the install prefix. Debian puts games and their
# data apart from other programs. The program finds its assets from its own folder through
# GYRO_ASSETS_FROM_PROGRAM, so an install under any prefix works.
include(GNUInstallDirs)
set(GYRO_INSTALL_PROGRAM_DIR games)
set(GYRO_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATAROOTDIR}/games/gyrorun)
file(RELATIVE_PATH GYRO_ASSETS_FROM_PROGRAM /prefix/${GYRO_INSTALL_PROGRAM_DIR} /prefix/${GYRO_INSTALL_ASSETS_DIR})
