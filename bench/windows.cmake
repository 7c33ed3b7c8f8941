# Opening the Abitur, FHR and catalogue windows (offscreen).
add_executable(bench_windows ${CMAKE_CURRENT_LIST_DIR}/bench_windows.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_fenster.h
                             ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_windows PRIVATE abitur_window fhr_window catalogue benchmark::benchmark_main)
