# The FHR calculation for the 30-subject student, in each school form.
add_executable(bench_fhr ${CMAKE_CURRENT_LIST_DIR}/bench_fhr.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_fhr PRIVATE fhr benchmark::benchmark_main)
