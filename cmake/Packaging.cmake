# How the game is installed and packaged: laid out the way Debian lays out games on
# Linux (a .deb through CPack), and as one folder in a zip on Windows.
#
# The game finds its art in cg/ under the current folder, so an installed copy is
# always started from its data folder: by the launcher in games/ and by the desktop
# entry's Path=. The real program keeps the name pokutara, which error boxes show.

# A build that makes no game program, or makes it as a web page to serve, has nothing to
# install.
if(EMSCRIPTEN OR NOT TARGET pokutara)
    return()
endif()

set(CPACK_PACKAGE_NAME pokutara)
set(CPACK_PACKAGE_VENDOR "the pokutara developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "click-mashing throwing game")
set(CPACK_PACKAGE_CONTACT "pokutara developers <pokutara@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Packages and CPack's work files go inside the build, wherever cpack is run from, rather
# than into the repository.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingDebian.cmake)
endif()

include(CPack)
