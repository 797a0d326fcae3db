# Runs GAME once with no display at all and once with one that does not answer.
foreach(display "" ":9999")
    if(display)
        set(env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM DISPLAY=${display})
        set(expected "pokutara: cannot open a window: no display at DISPLAY=${display}\n")
    else()
        set(env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
        set(expected "pokutara: cannot open a window: no display (DISPLAY is not set)\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} "${GAME}" TIMEOUT 30
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL expected)
        message(FATAL_ERROR "DISPLAY='${display}': exit ${status}, stdout '${out}', "
                            "stderr '${err}', expected exit 1 and stderr '${expected}'")
    endif()
endforeach()
