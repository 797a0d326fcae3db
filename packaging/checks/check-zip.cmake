# Builds the Windows zip from BUILD into OUT and checks that it holds exactly what a
# Windows player needs, in one folder: the static 32-bit pokutara.exe, the art, the
# README and the license.
set(folder pokutara-${VERSION}-win32)
set(zip "${OUT}/${folder}.zip")
file(REMOVE "${zip}")
execute_process(COMMAND cpack -G ZIP --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${zip}")
    message(FATAL_ERROR "cpack did not make ${zip}: ${status}")
endif()

execute_process(COMMAND unzip -Z1 "${zip}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected pokutara.exe README.txt LICENSE.txt cg/h.bmp cg/a1.bmp cg/a2.bmp cg/a3.bmp cg/b.bmp)
list(TRANSFORM expected PREPEND "${folder}/")
list(SORT expected)
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "${zip} holds\n  ${entries}\nexpected\n  ${expected}")
endif()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND unzip -q "${zip}" -d "${WORK}" COMMAND_ERROR_IS_FATAL ANY)
set(exe "${WORK}/${folder}/pokutara.exe")
execute_process(COMMAND file -b "${exe}" OUTPUT_VARIABLE format)
if(NOT format MATCHES "^PE32 executable \\(GUI\\) Intel 80386")
    message(FATAL_ERROR "pokutara.exe is not a 32-bit Windows program: ${format}")
endif()
# Static: only the system's own DLLs, none of the compiler's runtime beside it.
execute_process(COMMAND i686-w64-mingw32-objdump -p "${exe}" OUTPUT_VARIABLE headers
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(imports MATCHES "libstdc|libgcc|libwinpthread|Qt")
    message(FATAL_ERROR "pokutara.exe needs DLLs that are not in the zip: ${imports}")
endif()
# Notepad on older Windows wants CRLF line ends, and a byte-order mark to read UTF-8.
set(readme "${WORK}/${folder}/README.txt")
execute_process(COMMAND file -b "${readme}" OUTPUT_VARIABLE format)
file(READ "${readme}" text)
if(NOT format MATCHES "UTF-8 \\(with BOM\\).*CRLF" OR NOT text MATCHES "pokutara\\.exe"
   OR NOT text MATCHES "ポクタラ")
    message(FATAL_ERROR "README.txt is not the Windows README in Japanese and English: ${format}")
endif()
