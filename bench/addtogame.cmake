# ADD TO GAME on a game with a 300 MB master.dat against a floor of the same
# bytes copied and flushed with plain system calls and zlib.
find_package(ZLIB REQUIRED)
add_executable(kestrelmark_bench_addtogame ${CMAKE_CURRENT_LIST_DIR}/addtogame_bench.cpp)
target_link_libraries(kestrelmark_bench_addtogame PRIVATE
    kestrelmark_game kestrelmark_core kestrelmark_entry benchmark::benchmark ZLIB::ZLIB)
# The worked example and the archive writer, shared with the tests.
target_include_directories(kestrelmark_bench_addtogame PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
