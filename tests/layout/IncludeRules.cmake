# Fails when a file under src/ includes a header across the lines the layout draws:
#   cmake -DROOT=<folder that holds src/> -P IncludeRules.cmake
# Each row: a folder (or file name pattern) under src/, then the header prefixes its files may
# include besides their own folder's. A quoted include without a folder stays in the file's
# own folder and is always allowed.
cmake_minimum_required(VERSION 3.25)
set(rules
    "seam/|"
    "bitmap/|seam/"
    "game/|"
    "ui/|seam/ bitmap/"
    "backends/headless/|seam/"
    "backends/qt/|seam/"
    "backends/web/|seam/"
    "backends/win32/|seam/"
    "qt/|Unit12.h game/ backends/qt/"
    "win32/|Unit12.h game/ backends/win32/"
    "web/|Unit12.h game/ backends/web/"
    "Unit12|ui/ game/"
    "AboutText.h|"
    "Embedded.h|"
)

file(GLOB_RECURSE sources RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
set(crossings "")
foreach(source ${sources})
    set(allowed "")
    set(known FALSE)
    foreach(rule ${rules})
        string(REPLACE "|" ";" parts "${rule}")
        list(GET parts 0 place)
        string(FIND "${source}" "${place}" at)
        if(at EQUAL 0)
            list(LENGTH parts count)
            if(count GREATER 1)
                list(GET parts 1 others)
                separate_arguments(allowed UNIX_COMMAND "${others}")
            endif()
            get_filename_component(own "${source}" DIRECTORY)
            if(own)
                list(APPEND allowed "${own}/")
            endif()
            set(known TRUE)
            break()
        endif()
    endforeach()
    if(NOT known)
        list(APPEND crossings "${source}: in no folder the layout names")
        continue()
    endif()
    file(STRINGS ${ROOT}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            continue()
        endif()
        set(fine FALSE)
        foreach(prefix ${allowed})
            string(FIND "${header}" "${prefix}" at)
            if(at EQUAL 0)
                set(fine TRUE)
            endif()
        endforeach()
        if(NOT fine)
            list(APPEND crossings "src/${source} includes \"${header}\"")
        endif()
    endforeach()
endforeach()

if(crossings)
    list(JOIN crossings "\n  " listed)
    message(FATAL_ERROR "Includes across the layout's lines:\n  ${listed}")
endif()
