# Decoding and drawing the world map against a plain copy of the same FRM
# bytes into a QImage.
add_executable(kestrelmark_bench_worldmap ${CMAKE_CURRENT_LIST_DIR}/worldmap_bench.cpp)
target_link_libraries(kestrelmark_bench_worldmap PRIVATE kestrelmark_worldmap Qt6::Gui
    benchmark::benchmark)
# The fixture art, shared with the tests.
target_include_directories(kestrelmark_bench_worldmap PRIVATE ${PROJECT_SOURCE_DIR}/tests/worldmap)
