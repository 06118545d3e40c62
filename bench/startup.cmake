# Start-up benchmark: the program and a bare window linked with the same Qt
# modules, whole processes, under X.
add_library(kestrelmark_firstpaint_probe MODULE firstpaint_probe.cpp)
target_link_libraries(kestrelmark_firstpaint_probe PRIVATE ${CMAKE_DL_LIBS})

qt_add_executable(kestrelmark_bare_window bare_window.cpp)
# The skin library for the window's size and the skin table: where each
# control stands and what it is.
target_link_libraries(kestrelmark_bare_window PRIVATE Qt6::Widgets kestrelmark_skin)

add_executable(kestrelmark_bench_startup startup_bench.cpp)
target_link_libraries(kestrelmark_bench_startup PRIVATE benchmark::benchmark)
target_compile_definitions(kestrelmark_bench_startup PRIVATE
    FIRST_PAINT_PROBE="$<TARGET_FILE:kestrelmark_firstpaint_probe>"
    BARE_WINDOW="$<TARGET_FILE:kestrelmark_bare_window>"
    KESTRELMARK="$<TARGET_FILE:kestrelmark>")
add_dependencies(kestrelmark_bench_startup kestrelmark kestrelmark_bare_window
    kestrelmark_firstpaint_probe)
