# Installation as a desktop program (the executable, its menu entry, its icon in the
# hicolor theme, the manual page, the AppStream metainfo, and in the documentation folder
# the licence, the changelog, the README and the DOSBox restart example) and the Debian
# package made from it with `cpack -G DEB`.

# What only a packager knows. The defaults name nobody's real host: the package builds and
# passes lintian with them (the overrides below say where), and a packager sets real ones.
set(BOOTDECK_DEFAULT_MAINTAINER "Bootdeck developers <bootdeck@localhost>")
set(BOOTDECK_MAINTAINER "${BOOTDECK_DEFAULT_MAINTAINER}"
    CACHE STRING "The Maintainer of the Debian package, as \"Name <address>\"")
set(BOOTDECK_HOMEPAGE "" CACHE STRING "The project's home page (none when empty)")
set(BOOTDECK_SCREENSHOT_BASE_URL ""
    CACHE STRING "The address under which main-window.png and setup-dialog.png are published")
set(BOOTDECK_DEBIAN_REVISION 1 CACHE STRING "The Debian revision of the package version")

find_program(BOOTDECK_GZIP gzip REQUIRED)
set(bootdeck_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/bootdeck)
set(bootdeck_generated ${PROJECT_BINARY_DIR}/packaging)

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

# The AppStream metainfo: the home page and the screenshots only where a packager gave
# their addresses.
set(BOOTDECK_METAINFO_URLS "")
if(BOOTDECK_HOMEPAGE)
  string(APPEND BOOTDECK_METAINFO_URLS "  <url type=\"homepage\">${BOOTDECK_HOMEPAGE}</url>\n")
endif()
set(BOOTDECK_METAINFO_SCREENSHOTS "")
if(BOOTDECK_SCREENSHOT_BASE_URL)
  string(REGEX REPLACE "/+$" "" bootdeck_shots "${BOOTDECK_SCREENSHOT_BASE_URL}")
  string(CONCAT BOOTDECK_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The file browser on the left, the ten presets on the right</caption>\n"
    "      <image>${bootdeck_shots}/main-window.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The Setup dialog, which also builds the boot menu</caption>\n"
    "      <image>${bootdeck_shots}/setup-dialog.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/bootdeck.metainfo.xml.in
               ${bootdeck_generated}/bootdeck.metainfo.xml @ONLY)

# The desktop entry and the metainfo in every language of po/LINGUAS: msgfmt adds the
# translated lines (Comment[de]=, <summary xml:lang="de">) to the English ones. msgfmt finds
# AppStream's rules for the metainfo by its name, *.metainfo.xml.
find_program(BOOTDECK_MSGFMT msgfmt REQUIRED)
set(bootdeck_po_dir ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${bootdeck_po_dir}/LINGUAS bootdeck_po_languages REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bootdeck_po_dir}/LINGUAS)
set(bootdeck_po_files ${bootdeck_po_dir}/LINGUAS)
foreach(language IN LISTS bootdeck_po_languages)
  list(APPEND bootdeck_po_files ${bootdeck_po_dir}/${language}.po)
endforeach()
set(bootdeck_translated ${bootdeck_generated}/translated)
add_custom_command(
  OUTPUT ${bootdeck_translated}/bootdeck.desktop ${bootdeck_translated}/bootdeck.metainfo.xml
  COMMAND ${CMAKE_COMMAND} -E make_directory ${bootdeck_translated}
  COMMAND ${BOOTDECK_MSGFMT} --desktop -d ${bootdeck_po_dir}
          --template=${PROJECT_SOURCE_DIR}/packaging/bootdeck.desktop
          -o ${bootdeck_translated}/bootdeck.desktop
  COMMAND ${BOOTDECK_MSGFMT} --xml -d ${bootdeck_po_dir}
          --template=${bootdeck_generated}/bootdeck.metainfo.xml
          -o ${bootdeck_translated}/bootdeck.metainfo.xml
  DEPENDS ${bootdeck_po_files} ${PROJECT_SOURCE_DIR}/packaging/bootdeck.desktop
          ${bootdeck_generated}/bootdeck.metainfo.xml
  COMMENT "Translating the desktop entry and the metainfo"
  VERBATIM)
add_custom_target(bootdeck_desktop_files ALL
  DEPENDS ${bootdeck_translated}/bootdeck.desktop ${bootdeck_translated}/bootdeck.metainfo.xml)

# The Debian copyright file in the machine-readable format, its licence text taken from
# LICENSE so that the two cannot drift apart.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE bootdeck_license)
if(NOT bootdeck_license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c)\" line followed by the licence text")
endif()
set(BOOTDECK_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" bootdeck_license "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " bootdeck_license "${bootdeck_license}")
set(BOOTDECK_COPYRIGHT_LICENSE " ${bootdeck_license}")
set(BOOTDECK_COPYRIGHT_SOURCE "")
if(BOOTDECK_HOMEPAGE)
  set(BOOTDECK_COPYRIGHT_SOURCE "Source: ${BOOTDECK_HOMEPAGE}\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${bootdeck_generated}/copyright
               @ONLY)

# The Debian changelog, whose newest entry must name the version being packaged: a new
# version or revision gets its entry first.
set(bootdeck_package_version "${PROJECT_VERSION}-${BOOTDECK_DEBIAN_REVISION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in bootdeck_changelog_top
     LIMIT_COUNT 1)
if(NOT bootdeck_changelog_top MATCHES "^bootdeck \\(${bootdeck_package_version}\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian.in: the newest entry is not for "
                      "${bootdeck_package_version}: ${bootdeck_changelog_top}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${bootdeck_generated}/changelog.Debian @ONLY)

# Lintian tags that only the packager's own values silence.
set(BOOTDECK_MAINTAINER_OVERRIDES "")
if(BOOTDECK_MAINTAINER STREQUAL BOOTDECK_DEFAULT_MAINTAINER)
  string(CONCAT BOOTDECK_MAINTAINER_OVERRIDES
    "# The default maintainer address names no host; a packager sets\n"
    "# BOOTDECK_MAINTAINER to a real one, and these two go away.\n"
    "bootdeck: bogus-mail-host Maintainer bootdeck@localhost\n"
    "# The same default address signs the changelog entry.\n"
    "bootdeck: bogus-mail-host-in-debian-changelog bootdeck@localhost *\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.in
               ${bootdeck_generated}/lintian-overrides @ONLY)

# Debian wants the manual page and the changelog compressed to the maximum, without a
# time stamp, so that a rebuild gives the same bytes.
set(bootdeck_compressed)
foreach(pair "packaging/bootdeck.1;${PROJECT_SOURCE_DIR}/packaging/bootdeck.1"
             "packaging/changelog.Debian;${bootdeck_generated}/changelog.Debian")
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/${name}
    COMMAND ${BOOTDECK_GZIP} -9nf ${PROJECT_BINARY_DIR}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND bootdeck_compressed ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(bootdeck_docs ALL DEPENDS ${bootdeck_compressed})

install(FILES ${bootdeck_translated}/bootdeck.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS BOOTDECK_ICON_SIZES)
  install(FILES ${BOOTDECK_ICON_DIR}/${size}x${size}/apps/bootdeck.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/bootdeck.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion looks for a command's completion when it is first typed.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bootdeck.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME bootdeck)
install(FILES ${bootdeck_translated}/bootdeck.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${bootdeck_generated}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${bootdeck_doc_dir})
# The README's pictures, where its links (docs/main-window.png) find them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/main-window.png ${PROJECT_SOURCE_DIR}/docs/setup-dialog.png
        DESTINATION ${bootdeck_doc_dir}/docs)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/docs/examples/dosbox-restart
        DESTINATION ${bootdeck_doc_dir}/examples)
install(FILES ${bootdeck_generated}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME bootdeck)

# Debian package. dpkg-shlibdeps finds the dependencies from the libraries the binary links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bootdeck)
set(CPACK_PACKAGE_VENDOR "Bootdeck developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BOOTDECK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "library of DOS boot configurations")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Bootdeck keeps pairs of AUTOEXEC-type and CONFIG-type files on ten preset\n"
  "buttons. Browse for such files, store pairs on presets, edit, copy and delete\n"
  "them, and use one: the pair is copied over C:\\AUTOEXEC.BAT and C:\\CONFIG.SYS\n"
  "of a DOS machine (an emulator's drive folder, a disk image or a mounted disk)\n"
  "and the machine restarts into it. From the presets it also generates an\n"
  "MS-DOS 6, Novell DOS 7 or FreeDOS multi-configuration boot menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BOOTDECK_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BOOTDECK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(BOOTDECK_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BOOTDECK_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Image drives are read and written with mtools; images of other formats than raw (qcow2,
# dynamic VHD, VMDK, VDI) through qemu-storage-daemon (in qemu-system-common) as a raw view
# on a FUSE file (fuse3's fusermount3); DOSBox is one emulator a machine may be. Qt's own
# texts (the buttons of a message box) come in the desktop's language from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mtools, qemu-system-common, fuse3, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS dosbox)
# Written into CPackConfig.cmake as they are: the description's backslashes stay text.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
