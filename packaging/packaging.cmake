# The portable folder a modder unpacks: the executable at its top (installed
# by app/), the modders' README and the licence, and on Linux the menu entry
# with its icons, the metainfo and the script that adds the entry. `cpack`
# makes the archive; `cmake --install` into a prefix gives the same folder.

set(_packaging ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${_packaging}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
if(UNIX AND NOT APPLE)
    install(PROGRAMS ${_packaging}/add-to-menu.sh DESTINATION .)
    install(FILES
        ${_packaging}/org.kestrelmark.Kestrelmark.desktop
        ${_packaging}/org.kestrelmark.Kestrelmark.metainfo.xml
        ${_packaging}/kestrelmark.svg
        ${_packaging}/kestrelmark-64.png
        DESTINATION desktop)
endif()

set(CPACK_PACKAGE_NAME kestrelmark)
set(CPACK_PACKAGE_VENDOR "the Kestrelmark developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Map and world-map entries for new Fallout 2 locations")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The archive unpacks to one folder of the same name. The name is kept apart
# because including CPack leaves the source archive's name in CPack's variable.
set(KESTRELMARK_ARCHIVE_NAME kestrelmark-${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${KESTRELMARK_ARCHIVE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
