# Tests of adding to the game's files. They link the library, never its sources.
set(addtogame_tests tst_addtargets)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Faults are made with fork, setuid and resource limits; crashes with SIGKILL;
    # hostile game folders with pipes and links.
    list(APPEND addtogame_tests tst_addtogame tst_addtogame_crash tst_hostilechange tst_filesync)
endif()
foreach(test IN LISTS addtogame_tests)
    add_executable(${test} ${test}.cpp)
    # The core's sentences say in a failure's message what the result was.
    target_link_libraries(${test} PRIVATE Qt6::Test kestrelmark_game kestrelmark_core
        kestrelmark_test_support ZLIB::ZLIB)
    string(REPLACE "tst_" "" subject ${test})
    add_test(NAME game.${subject} COMMAND ${test})
    set_tests_properties(game.${subject} PROPERTIES LABELS unit)
endforeach()
# A SIGKILL leaves the page cache as it was, so the flushes count for nothing
# there: the crash test runs in memory, where they cost nothing.
if(TARGET tst_addtogame_crash AND IS_DIRECTORY /dev/shm)
    set_tests_properties(game.addtogame_crash PROPERTIES ENVIRONMENT TMPDIR=/dev/shm)
endif()
# The worked example's fragments, as MAKE NEW CITY writes them.
target_link_libraries(tst_addtargets PRIVATE kestrelmark_entry)
