# checkCityEntry against a floor of deep copies of the entry's thirteen strings.
add_executable(kestrelmark_bench_entrycheck ${CMAKE_CURRENT_LIST_DIR}/entrycheck_bench.cpp)
target_link_libraries(kestrelmark_bench_entrycheck PRIVATE kestrelmark_entry benchmark::benchmark)
# The worked example, shared with the tests.
target_include_directories(kestrelmark_bench_entrycheck PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
