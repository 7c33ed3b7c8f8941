# Block 1, Block 2 and the admission counters for the 30-subject student, catalogue lookups
# included, and the press of „Block 1 : Kurse“ in the real window for the 30-subject list with
# many equal sums at each school form and for the example students.
add_executable(bench_abitur ${CMAKE_CURRENT_LIST_DIR}/bench_abitur.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_beispiel.h
                            ${CMAKE_CURRENT_LIST_DIR}/bench_fenster.h ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_abitur PRIVATE abitur_window beispiel benchmark::benchmark_main)
target_compile_definitions(bench_abitur PRIVATE QUENDORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
