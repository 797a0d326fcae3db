# cmake -DROOT=<source folder> -DWORK=<scratch folder> -P EveryFileCarriesTheRelease.cmake
# Configures every file that carries the version or the release date, as the build does,
# for a release of another version and date, and checks that each names them.
cmake_minimum_required(VERSION 3.25)
include(${ROOT}/cmake/Release.cmake)

set(PROJECT_VERSION 3.4.5)
release_fields(${PROJECT_VERSION} 2027-01-02)

# Each file, then what it must hold.
set(files
    src/res/pokutara.manifest.in "<assemblyIdentity type=\"win32\" name=\"pokutara\" version=\"3.4.5.0\"/>"
    src/res/pokutara.rc.in "FILEVERSION 3,4,5,0\nPRODUCTVERSION 3,4,5,0\n"
    src/res/pokutara.rc.in "VALUE \"ProductVersion\", \"3.4.5\""
    packaging/changelog.in "^pokutara \\(3.4.5\\) stable"
    packaging/changelog.in "  Sat, 02 Jan 2027 12:00:00 \\+0000\n"
    packaging/pokutara.metainfo.xml.in "<release version=\"3.4.5\" date=\"2027-01-02\"/>"
    packaging/windows/README.txt.in "Ver 3.4.5"
)
file(REMOVE_RECURSE ${WORK})
set(failures "")
while(files)
    list(POP_FRONT files template expected)
    string(REPLACE "\\n" "\n" expected "${expected}")
    get_filename_component(name ${template} NAME_WLE)
    configure_file(${ROOT}/${template} ${WORK}/${name} @ONLY)
    file(READ ${WORK}/${name} text)
    if(NOT text MATCHES "${expected}")
        string(APPEND failures "\n  ${template} lacks ${expected}")
    endif()
endwhile()

# The days of the week across month and leap-year ends.
foreach(day "2024-02-29:Thu, 29 Feb 2024" "2000-03-01:Wed, 01 Mar 2000"
            "2026-12-15:Tue, 15 Dec 2026")
    string(REPLACE ":" ";" day "${day}")
    list(GET day 0 date)
    list(GET day 1 expected)
    release_fields(1 ${date})
    if(NOT RELEASE_DATE_RFC2822 STREQUAL "${expected} 12:00:00 +0000")
        string(APPEND failures "\n  ${date} is ${RELEASE_DATE_RFC2822}, not ${expected}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "the release is not carried everywhere:${failures}")
endif()
