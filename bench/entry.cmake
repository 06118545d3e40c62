# AppendCityEntry against a floor of bare open, write and close calls.
add_executable(kestrelmark_bench_entry ${CMAKE_CURRENT_LIST_DIR}/appendcityentry_bench.cpp)
target_link_libraries(kestrelmark_bench_entry PRIVATE kestrelmark_entry benchmark::benchmark)
# The worked example and its bytes, shared with the tests.
target_include_directories(kestrelmark_bench_entry PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
