# The .deb in OUT, unpacked in TREE: its name and control fields, the files a player
# needs where Debian puts a game's (every icon under ICONS among them), and the
# installed command starting the real program from the folder that holds cg/.
file(GLOB deb "${OUT}/pokutara_*.deb")
set(failures "")
macro(expect condition)
    if(NOT (${ARGV}))
        string(REPLACE ";" " " what "${ARGV}")
        string(APPEND failures "\n  not true: ${what}")
    endif()
endmacro()

function(field name var)
    execute_process(COMMAND dpkg-deb -f "${deb}" ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

field(Version version)
field(Architecture arch)
field(Section section)
field(Depends depends)
get_filename_component(name "${deb}" NAME)
expect(name STREQUAL "pokutara_${version}_${arch}.deb")
expect(arch STREQUAL "amd64")
expect(section STREQUAL "games")
expect(depends MATCHES "fonts-noto-cjk")
expect(depends MATCHES "libqt6widgets6")

set(data usr/share/games/pokutara)
foreach(path usr/games/pokutara usr/lib/games/pokutara/pokutara
        ${data}/cg/h.bmp ${data}/cg/a1.bmp ${data}/cg/a2.bmp ${data}/cg/a3.bmp ${data}/cg/b.bmp
        usr/share/applications/pokutara.desktop usr/share/metainfo/pokutara.metainfo.xml
        usr/share/man/man6/pokutara.6.gz
        usr/share/doc/pokutara/copyright usr/share/doc/pokutara/README.md)
    expect(EXISTS "${TREE}/${path}")
endforeach()
file(GLOB_RECURSE icons RELATIVE "${ICONS}" "${ICONS}/*")
expect(icons MATCHES "hicolor/256x256/apps/pokutara.png")
foreach(icon IN LISTS icons)
    expect(EXISTS "${TREE}/usr/share/icons/${icon}")
endforeach()

file(READ "${TREE}/usr/games/pokutara" launcher)
expect(launcher MATCHES "\ncd '/${data}' [^\n]*\nexec '/usr/lib/games/pokutara/pokutara'\n")
file(READ "${TREE}/usr/share/applications/pokutara.desktop" entry)
expect(entry MATCHES "\nExec=/usr/lib/games/pokutara/pokutara\n")
expect(entry MATCHES "\nPath=/${data}\n")
file(READ "${TREE}/usr/share/metainfo/pokutara.metainfo.xml" metainfo)
expect(metainfo MATCHES "<release version=\"${version}\"")

if(failures)
    message(FATAL_ERROR "${name}:${failures}")
endif()
