# Runs GAME with a display but a platform plugin Qt does not have: Qt's own words come
# out, not the no-display line, and the game exits with status 1.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=bogus "${GAME}" TIMEOUT 30
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "Could not find the Qt platform plugin \"bogus\""
   OR NOT err MATCHES "no Qt platform plugin could be initialized"
   OR err MATCHES "cannot open a window")
    message(FATAL_ERROR "exit ${status}, stdout '${out}', stderr '${err}', expected exit 1 and "
                        "Qt's own words on the platform plugin")
endif()
