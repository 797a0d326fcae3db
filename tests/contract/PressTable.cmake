include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

# The press table (presses.txt) is read here, once, when the build is configured:
# write_press_cases(TABLE CPP JSON) writes its cases as the initialisers of a
# std::vector<contract::PressCase> (CPP, included by PressContract.h) and, for the
# browser's tests, as JSON (JSON): a list of [name, clicks, pointers, repeats, every,
# steps], each step [kind, pointer, x, y, ms].
function(write_press_cases table cpp_out json_out)
    read_case_table(${table} 5 4
                    "a case is a name, clicks, pointers, repeats, every and steps of four fields"
                    cases)
    set(cpp_cases "")
    set(json_cases "")
    foreach(line IN LISTS cases)
        string(REPLACE " " ";" fields "${line}")
        list(POP_FRONT fields name clicks pointers repeats every)
        if(NOT pointers MATCHES "^(any|mouse|fingers)$")
            message(FATAL_ERROR "${table}: pointers are any, mouse or fingers: ${line}")
        endif()
        set(mouseOnly false)
        set(severalFingers false)
        if(pointers STREQUAL "mouse")
            set(mouseOnly true)
        elseif(pointers STREQUAL "fingers")
            set(severalFingers true)
        endif()
        set(cpp_steps "")
        set(json_steps "")
        while(fields)
            list(POP_FRONT fields kind x y ms)
            if(NOT kind MATCHES "^(press|release)(:([0-9]+))?$")
                message(FATAL_ERROR "${table}: a step is press or release, of :n: ${line}")
            endif()
            set(action ${CMAKE_MATCH_1})
            set(pointer 1)
            if(CMAKE_MATCH_3)
                set(pointer ${CMAKE_MATCH_3})
            endif()
            set(press false)
            if(action STREQUAL "press")
                set(press true)
            endif()
            list(APPEND cpp_steps "{${press}, ${pointer}, {${x}, ${y}}, ${ms}}")
            list(APPEND json_steps "[\"${action}\", ${pointer}, ${x}, ${y}, ${ms}]")
        endwhile()
        list(JOIN cpp_steps ", " cpp_steps)
        list(JOIN json_steps ", " json_steps)
        string(APPEND cpp_cases "{\"${name}\", ${clicks}, ${mouseOnly}, ${severalFingers}, "
                                "${repeats}, ${every}, {${cpp_steps}}},\n")
        list(APPEND json_cases
             "  [\"${name}\", ${clicks}, \"${pointers}\", ${repeats}, ${every}, [${json_steps}]]")
    endforeach()
    write_case_files(${cpp_out} ${json_out} "${cpp_cases}" "${json_cases}")
endfunction()
