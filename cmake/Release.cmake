# The release in one place: its version is project(... VERSION ...)'s, and its date is
# set here. Every file that carries either is configured from these (packaging/changelog.in
# gets a new entry for each release).
set(POKUTARA_RELEASE_DATE 2026-12-15)

# release_fields(VERSION DATE): sets, in the caller's scope, what the files want of the
# version and the date: VERSION_NUMBERS (Windows' four numbers, missing ones 0, as
# "1,0,0,0"), VERSION_QUAD ("1.0.0.0"), RELEASE_DATE (DATE, as YYYY-MM-DD) and
# RELEASE_DATE_RFC2822 (Debian's change-log form, "Tue, 15 Dec 2026 12:00:00 +0000").
function(release_fields version date)
    string(REPLACE "." ";" numbers "${version}")
    list(APPEND numbers 0 0 0)
    list(SUBLIST numbers 0 4 numbers)
    string(REPLACE ";" "," commas "${numbers}")
    string(REPLACE ";" "." dotted "${numbers}")
    set(VERSION_NUMBERS ${commas} PARENT_SCOPE)
    set(VERSION_QUAD ${dotted} PARENT_SCOPE)

    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "release date ${date} is not YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${CMAKE_MATCH_3} - 100")
    # Sakamoto's rule for the day of the week, 0 being Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(RELEASE_DATE ${date} PARENT_SCOPE)
    set(RELEASE_DATE_RFC2822
        "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
