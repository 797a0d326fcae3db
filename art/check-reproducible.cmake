# Renders every picture into OUT and compares each file byte for byte with the
# committed copy under REPO.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${RENDER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "render-art failed: ${status}")
endif()

set(files
    src/res/title.bmp src/res/pokutara.ico src/res/pokutara.png
    cg/h.bmp cg/a1.bmp cg/a2.bmp cg/a3.bmp cg/b.bmp
    src/web/icon-192.png src/web/icon-512.png)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND files packaging/icons/hicolor/${size}x${size}/apps/pokutara.png)
endforeach()
foreach(f IN LISTS files)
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
