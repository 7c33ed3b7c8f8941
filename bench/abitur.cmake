# One Block 1 run for a full list of 30 subjects, catalogue lookups included.
add_executable(bench_abitur ${CMAKE_CURRENT_LIST_DIR}/bench_abitur.cpp)
target_link_libraries(bench_abitur PRIVATE abitur benchmark::benchmark_main)
