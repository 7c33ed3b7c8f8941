# Saving and loading the 30-subject student's grade file, plain and enciphered.
add_executable(bench_gradefile ${CMAKE_CURRENT_LIST_DIR}/bench_gradefile.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_student.h)
target_link_libraries(bench_gradefile PRIVATE model benchmark::benchmark_main)
