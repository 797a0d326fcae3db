# The include check itself: a backend that includes the component layer must fail it, and
# the same backend including only the seam must pass.
#   cmake -DCHECK=<IncludeRules.cmake> -DSCRATCH=<empty folder> -P IncludeRulesCatchCrossing.cmake
cmake_minimum_required(VERSION 3.25)
foreach(header "seam/Backend.h" "ui/Form.h")
    file(REMOVE_RECURSE ${SCRATCH})
    file(WRITE ${SCRATCH}/src/backends/qt/QtBackend.cpp "#include \"${header}\"\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -P ${CHECK}
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(header STREQUAL "ui/Form.h")
        if(status EQUAL 0 OR NOT err MATCHES "src/backends/qt/QtBackend.cpp includes \"ui/Form.h\"")
            message(FATAL_ERROR "a backend including the layer passed the check: ${err}")
        endif()
    elseif(NOT status EQUAL 0)
        message(FATAL_ERROR "a backend including the seam failed the check: ${err}")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
