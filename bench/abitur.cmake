# Block 1, Block 2 and the admission counters for the 30-subject student, catalogue lookups included.
add_executable(bench_abitur ${CMAKE_CURRENT_LIST_DIR}/bench_abitur.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_abitur PRIVATE abitur benchmark::benchmark_main)
