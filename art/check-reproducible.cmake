# Renders every picture into OUT and compares each file byte for byte with the
# committed copy under REPO. The icon theme's folder is installed whole, so it must
# also hold nothing that the renderer no longer writes.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${RENDER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "render-art failed: ${status}")
endif()

file(GLOB_RECURSE rendered RELATIVE "${OUT}" "${OUT}/*")
foreach(f IN LISTS rendered)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${f}" "${REPO}/${f}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        list(APPEND stale "${f}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "committed art differs from its sources: ${stale}; "
                        "run render-art <repository> and commit the result")
endif()

file(GLOB_RECURSE themed RELATIVE "${REPO}" "${REPO}/packaging/icons/*")
list(REMOVE_ITEM themed ${rendered})
if(themed)
    message(FATAL_ERROR "icons that render-art no longer writes: ${themed}; remove them")
endif()
