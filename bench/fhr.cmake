# The FHR calculation for the 30-subject student, in each school form, and the press of
# „FHR-Abschluss“ in the real window for the 30-subject list raised throughout and for the example
# students, in every pair.
add_executable(bench_fhr ${CMAKE_CURRENT_LIST_DIR}/bench_fhr.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_beispiel.h
                         ${CMAKE_CURRENT_LIST_DIR}/bench_fenster.h
                         ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_fhr PRIVATE fhr_window beispiel benchmark::benchmark_main)
target_compile_definitions(bench_fhr PRIVATE QUENDORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
