# Saving and loading the grade file of a year group of 30 subjects on a real catalogue file, and
# loading a foreign file at the reader's size limit.
add_executable(bench_gradefile ${CMAKE_CURRENT_LIST_DIR}/bench_gradefile.cpp)
target_link_libraries(bench_gradefile PRIVATE model benchmark::benchmark_main)
