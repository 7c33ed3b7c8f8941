# Each print-out of the 30-subject student drawn into a page picture.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/bench_print.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_fenster.h
                           ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_print PRIVATE abitur_druck fhr_druck benchmark::benchmark_main)
