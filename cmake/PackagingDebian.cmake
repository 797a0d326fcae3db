# Debian's layout for games: the command in games/, the program itself in lib/games/,
# its art in share/games/. Paths inside the launcher and the desktop entry are written
# at install time, when the final prefix (/usr in the package) is known.

# Debian ships manual pages and change logs compressed, without the time stamp gzip would
# otherwise keep.
function(gzip_for_debian source compressed)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    execute_process(COMMAND gzip -9nc ${source}
                    OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${compressed}
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(game_binary_dir lib/games/pokutara)
set(game_data_dir share/games/pokutara)
set(doc_dir share/doc/pokutara)
install(TARGETS pokutara RUNTIME DESTINATION ${game_binary_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/cg DESTINATION ${game_data_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor DESTINATION share/icons)
gzip_for_debian(${PROJECT_SOURCE_DIR}/packaging/pokutara.6 pokutara.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/pokutara.6.gz DESTINATION share/man/man6)

configure_file(${PROJECT_SOURCE_DIR}/packaging/pokutara.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/pokutara.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/pokutara.metainfo.xml DESTINATION share/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog
               @ONLY)
gzip_for_debian(${PROJECT_BINARY_DIR}/packaging/changelog changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})

install(CODE "
    set(GAME_BINARY \"\${CMAKE_INSTALL_PREFIX}/${game_binary_dir}/pokutara\")
    set(GAME_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${game_data_dir}\")
    set(staged \"${PROJECT_BINARY_DIR}/packaging/staged\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pokutara.in\" \"\${staged}/pokutara\" @ONLY)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pokutara.desktop.in\"
                   \"\${staged}/pokutara.desktop\" @ONLY)
    file(INSTALL \"\${staged}/pokutara\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/games\"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                          GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(INSTALL \"\${staged}/pokutara.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the Japanese texts with whatever face fontconfig offers; this one has them
# all, in a real bold.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
# CPack puts the summary before this and indents it; an empty line becomes Debian's " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Click as fast as you can while a countdown of ten seconds runs: every counted
click lengthens the power bar. When time is up the thrower throws the ball up,
across and down, and the distance in metres is your record.

The game has one fixed 640x480 window and a Japanese interface.")
