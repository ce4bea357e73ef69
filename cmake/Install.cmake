# Installation as a desktop program (the executable, its menu entry, its icon in the
# hicolor theme) and the Debian package made from it with `cpack -G DEB`.
include(GNUInstallDirs)

# The 32 by 32 application icon, scaled to the theme's sizes at build time.
set(BOOTDECK_ICON_SIZES 16 32 48 64 128 256)
set(BOOTDECK_ICON_SOURCE ${PROJECT_SOURCE_DIR}/src/gui/layouts/icons/application.xpm)
set(BOOTDECK_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

add_executable(bootdeck_make_icons ${PROJECT_SOURCE_DIR}/packaging/make_icons.cpp)
target_link_libraries(bootdeck_make_icons PRIVATE Qt6::Gui)

set(bootdeck_icon_files)
foreach(size IN LISTS BOOTDECK_ICON_SIZES)
  list(APPEND bootdeck_icon_files ${BOOTDECK_ICON_DIR}/${size}x${size}/apps/bootdeck.png)
endforeach()
add_custom_command(
  OUTPUT ${bootdeck_icon_files}
  COMMAND bootdeck_make_icons ${BOOTDECK_ICON_SOURCE} ${BOOTDECK_ICON_DIR} ${BOOTDECK_ICON_SIZES}
  DEPENDS bootdeck_make_icons ${BOOTDECK_ICON_SOURCE}
  COMMENT "Making the application icons"
  VERBATIM)
add_custom_target(bootdeck_icons ALL DEPENDS ${bootdeck_icon_files})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/bootdeck.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS BOOTDECK_ICON_SIZES)
  install(FILES ${BOOTDECK_ICON_DIR}/${size}x${size}/apps/bootdeck.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian package. The dependencies are listed rather than found by dpkg-shlibdeps at
# packaging time, so that the package is the same on every build machine: the Qt 6
# libraries the program links, at least the version it was built against (Qt keeps
# backward compatibility only), and the C and C++ run-time versions dpkg-shlibdeps reports
# for a g++ 12 build on Debian 12.
set(BOOTDECK_PACKAGE_MAINTAINER "Bootdeck maintainers <maintainers@bootdeck.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(bootdeck_qt_min "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bootdeck)
set(CPACK_PACKAGE_VENDOR "Bootdeck")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BOOTDECK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "library of DOS boot configurations")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Bootdeck keeps pairs of AUTOEXEC-type and CONFIG-type files on ten preset\n"
  "buttons. Browse for such files, store pairs on presets, edit, copy and delete\n"
  "them, and use one: the pair is copied over C:\\AUTOEXEC.BAT and C:\\CONFIG.SYS\n"
  "of a DOS machine directory (an emulator's drive or a mounted disk) and the\n"
  "machine restarts into it. From the presets it also generates an MS-DOS 6 or\n"
  "Novell DOS 7 multi-configuration boot menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BOOTDECK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= ${bootdeck_qt_min}), libqt6gui6 (>= ${bootdeck_qt_min}), "
  "libqt6core6 (>= ${bootdeck_qt_min}), libstdc++6 (>= 11), libgcc-s1 (>= 3.0), "
  "libc6 (>= 2.34)")
include(CPack)
