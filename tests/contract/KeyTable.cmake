include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)

# The key table (keys.txt) is read here, once, when the build is configured:
# write_key_cases(TABLE CPP JSON) writes its cases as the initialisers of a
# std::vector<contract::KeyCase> (CPP, included by KeyContract.h) and, for the browser's
# tests, as JSON (JSON): a list of [name, clicks, repeats, every, steps], each step
# [key, ms].
function(write_key_cases table cpp_out json_out)
    read_case_table(${table} 4 2
                    "a case is a name, clicks, repeats, every and steps of two fields" cases)
    set(cpp_cases "")
    set(json_cases "")
    foreach(line IN LISTS cases)
        string(REPLACE " " ";" fields "${line}")
        list(POP_FRONT fields name clicks repeats every)
        set(cpp_steps "")
        set(json_steps "")
        while(fields)
            list(POP_FRONT fields key ms)
            if(key STREQUAL "space" OR key STREQUAL "enter")
                set(stroke ${key})
            elseif(key STREQUAL "held-space")
                set(stroke heldSpace)
            elseif(key STREQUAL "a")
                set(stroke otherKey)
            else()
                message(FATAL_ERROR "${table}: a key is space, enter, held-space or a: ${line}")
            endif()
            list(APPEND cpp_steps "{Stroke::${stroke}, ${ms}}")
            list(APPEND json_steps "[\"${key}\", ${ms}]")
        endwhile()
        list(JOIN cpp_steps ", " cpp_steps)
        list(JOIN json_steps ", " json_steps)
        string(APPEND cpp_cases "{\"${name}\", ${clicks}, ${repeats}, ${every}, {${cpp_steps}}},\n")
        list(APPEND json_cases "  [\"${name}\", ${clicks}, ${repeats}, ${every}, [${json_steps}]]")
    endforeach()
    write_case_files(${cpp_out} ${json_out} "${cpp_cases}" "${json_cases}")
endfunction()
