# cmake -DOBJDUMP=... -DEXE=... -DFORMAT=pei-i386|pei-x86-64 -P CheckExe.cmake
# A program players can run from a bare folder: of the expected format, importing only
cmake_minimum_required(VERSION 3.25)
# DLLs that every Windows has, and carrying its icon, version and manifest.
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read ${EXE}")
endif()
if(NOT dump MATCHES "file format ${FORMAT}\n")
    message(FATAL_ERROR "${EXE} is not ${FORMAT}")
endif()

set(system_dlls kernel32.dll user32.dll gdi32.dll winmm.dll msvcrt.dll ole32.dll oleacc.dll oleaut32.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
        message(FATAL_ERROR "${EXE} imports ${dll}, which is not a system DLL")
    endif()
endforeach()

# Resource types at the top of the resource tree: group icon, version, manifest.
foreach(type 00000e:icon 000010:version 000018:manifest)
    string(REPLACE ":" ";" type "${type}")
    list(GET type 0 id)
    list(GET type 1 name)
    if(NOT dump MATCHES "\n[0-9a-f]+   Entry: ID: 0x${id},")
        message(FATAL_ERROR "${EXE} has no ${name} resource")
    endif()
endforeach()
message(STATUS "${EXE}: ${FORMAT}, imports ${imports}")
