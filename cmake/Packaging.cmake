# Installing and packaging: where the programs and their files go under the prefix, and
# the Debian package that CPack makes from the same rules (`cpack -G DEB` in the build
# folder writes nyanso_<version>_<arch>.deb, installed to /usr).

include(GNUInstallDirs)

# The desktop entry's file name and the AppStream id: the project's web address, reversed.
set(NYANSO_APP_ID "org.example.nyanso")
set(NYANSO_HOMEPAGE "https://nyanso.example.org")
set(NYANSO_MAINTAINER "The Nyanso authors <nyanso@example.org>")

# Created folders are readable by all, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(nyanso_docdir ${CMAKE_INSTALL_DATADIR}/doc/nyanso)
set(nyanso_generated ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${nyanso_generated})

# Manual pages and the changelog go in compressed, as Debian's policy asks: gzip -9 -n, so
# that the same source gives the same bytes.
find_program(NYANSO_GZIP gzip REQUIRED)
function(nyanso_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${NYANSO_GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
endfunction()

set(nyanso_man_pages nyanso-render)
if(NYANSO_BUILD_UI)
    list(APPEND nyanso_man_pages nyanso)
endif()
set(nyanso_compressed)
foreach(page IN LISTS nyanso_man_pages)
    # The pages carry the project's version in their footer.
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${nyanso_generated}/${page}.1 @ONLY)
    nyanso_gzip(${nyanso_generated}/${page}.1 ${nyanso_generated}/${page}.1.gz)
    list(APPEND nyanso_compressed ${nyanso_generated}/${page}.1.gz)
    install(FILES ${nyanso_generated}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
nyanso_gzip(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${nyanso_generated}/changelog.gz)
list(APPEND nyanso_compressed ${nyanso_generated}/changelog.gz)
add_custom_target(nyanso_packaging_files ALL DEPENDS ${nyanso_compressed})

# Debian's machine-readable copyright file, with the licence text taken from LICENSE: its
# paragraphs from the permission notice on, each line indented, blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE nyanso_license)
string(FIND "${nyanso_license}" "Permission is hereby granted" nyanso_permission)
string(SUBSTRING "${nyanso_license}" ${nyanso_permission} -1 nyanso_license)
string(STRIP "${nyanso_license}" nyanso_license)
string(REPLACE "\n\n" "\n.\n" nyanso_license "${nyanso_license}")
string(REPLACE "\n" "\n " NYANSO_LICENSE_TEXT " ${nyanso_license}")
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in
               ${nyanso_generated}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

install(FILES ${nyanso_generated}/copyright ${nyanso_generated}/changelog.gz
        DESTINATION ${nyanso_docdir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/completions/nyanso-render
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(NYANSO_BUILD_UI)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${NYANSO_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${NYANSO_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 24 32 48 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/nyanso-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME nyanso.png)
    endforeach()
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nyanso)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Nyanso authors")
set(CPACK_PACKAGE_CONTACT "${NYANSO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${NYANSO_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-colour gradient images as PNG or BMP")
# The extended description; CPack puts the summary above it.
set(CPACK_PACKAGE_DESCRIPTION
    "Nyanso renders a two-colour linear gradient image of the size you choose,
1 to 8192 pixels a side, and saves it as a PNG or a BMP file. Its small
window, in Swedish or English, takes the size, the two colours and the
direction, shows a progress bar and remembers the last choices.
.
The nyanso-render command writes the same images from scripts, without a
display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window needs at run time that no library link shows: the translations of Qt's
# standard dialogs, and the fonts it falls back to for "Segoe UI" and "Consolas".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core, fonts-liberation2")
# Native GTK file and colour dialogs where GTK is at home.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-gtk-platformtheme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
