# What the contract's tables (presses.txt, keys.txt) share: a case is a line of fields
# apart by spaces or tabs, a fixed number of them and then steps of the same width each,
# at least one; "#" starts a comment.

# Sets OUT to TABLE's cases, each the line's fields apart by single spaces; a line of any
# other shape stops the configuration, saying SHAPE. TABLE becomes a configure dependency.
function(read_case_table table fixed step_width shape out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(STRINGS ${table} lines ENCODING UTF-8)
    set(cases "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(REGEX MATCHALL "[^ \t]+" fields "${line}")
        list(LENGTH fields count)
        if(count EQUAL 0)
            continue()
        endif()
        math(EXPR leftOver "(${count} - ${fixed}) % ${step_width}")
        math(EXPR least "${fixed} + ${step_width}")
        if(count LESS least OR NOT leftOver EQUAL 0)
            message(FATAL_ERROR "${table}: ${shape}: ${line}")
        endif()
        list(JOIN fields " " line)
        list(APPEND cases "${line}")
    endforeach()
    set(${out} "${cases}" PARENT_SCOPE)
endfunction()

# Writes CPP_CASES (initialisers, one a line) to CPP and JSON_CASES (a list of JSON
# arrays) to JSON as one array.
function(write_case_files cpp json cpp_cases json_cases)
    list(JOIN json_cases ",\n" json_cases)
    file(CONFIGURE OUTPUT ${cpp} CONTENT "${cpp_cases}" @ONLY)
    file(CONFIGURE OUTPUT ${json} CONTENT "[\n${json_cases}\n]\n" @ONLY)
endfunction()
