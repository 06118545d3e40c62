# Reading a synthetic game of 300 MB into the model against a floor of the
# archive's index and three inflated files with zlib alone.
find_package(ZLIB REQUIRED)
add_executable(kestrelmark_bench_game ${CMAKE_CURRENT_LIST_DIR}/gamemodel_bench.cpp)
# The core's sentences say what went wrong when the game does not read cleanly.
target_link_libraries(kestrelmark_bench_game PRIVATE
    kestrelmark_game kestrelmark_core benchmark::benchmark ZLIB::ZLIB)
target_include_directories(kestrelmark_bench_game PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
