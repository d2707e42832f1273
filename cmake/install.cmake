# Installing Tickora like any desktop program, and the Debian package made from that install.
#   bin/tickora, share/applications/<id>.desktop, share/icons/hicolor/NxN/apps/<id>.png,
#   share/metainfo/<id>.metainfo.xml, share/man/man1/tickora.1.gz,
#   share/doc/tickora/{copyright,changelog.gz}
include(GNUInstallDirs)

# TICKORA_APP_ID (CMakeLists.txt) names the desktop entry, the icon and the AppStream component.
# docs/screenshots/main.png as published on the maker's site.
set(TICKORA_SCREENSHOT_URL "https://${TICKORA_MAKER_HOST}/tickora/screenshots/main.png"
    CACHE STRING "Where software centres fetch the AppStream screenshot")
set(TICKORA_ICON_SIZES 16 32 48 64 128 256)

set(TICKORA_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(TICKORA_DESKTOP_FILE ${TICKORA_PACKAGING_DIR}/${TICKORA_APP_ID}.desktop)
set(TICKORA_METAINFO_FILE ${TICKORA_PACKAGING_DIR}/${TICKORA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tickora.desktop.in ${TICKORA_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tickora.metainfo.xml.in ${TICKORA_METAINFO_FILE} @ONLY)

# Debian wants the changelog compressed with no time stamp in the gzip header.
set(TICKORA_CHANGELOG_GZ ${TICKORA_PACKAGING_DIR}/changelog.gz)
add_custom_command(OUTPUT ${TICKORA_CHANGELOG_GZ}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${TICKORA_CHANGELOG_GZ}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog
    VERBATIM)
set(TICKORA_MANPAGE_GZ ${TICKORA_PACKAGING_DIR}/tickora.1.gz)
add_custom_command(OUTPUT ${TICKORA_MANPAGE_GZ}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/tickora.1 > ${TICKORA_MANPAGE_GZ}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/tickora.1
    VERBATIM)
add_custom_target(tickora_package_docs ALL DEPENDS ${TICKORA_CHANGELOG_GZ} ${TICKORA_MANPAGE_GZ})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tickora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TICKORA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TICKORA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TICKORA_ICON_SIZES})
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TICKORA_APP_ID}.png)
endforeach()
install(FILES ${TICKORA_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${TICKORA_CHANGELOG_GZ}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tickora)

# ---- cpack -G DEB ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tickora)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmora <packages@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop stock ticker for Shanghai and Shenzhen shares")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese texts need a CJK font; web pages open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, xdg-utils")
# The summary above is the first line; CPack indents this text as the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tickora shows a compact, always-on-top list of your watch list of shares,
funds and indices traded in Shanghai and Shenzhen: code, name, last price
and percentage change, coloured by direction and refreshed every few seconds
during trading hours. It offers stock search by code or pinyin, purchase
costs, price alerts, a detail window with the order book, edge hiding and a
global show/hide hotkey. Its texts are in Chinese.")
# The icon cache and the desktop database are refreshed by the triggers of the packages that
# own them: no maintainer scripts.
include(CPack)
