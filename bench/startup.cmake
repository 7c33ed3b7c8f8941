# The start-up measurement (bench/startup): the bare reference program and the hook that reports
# a program's first shown window. Neither is part of the program.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/layouts/Startfenster.txt startfenster_window REGEX "^window ")
string(REGEX MATCH " Width=([0-9]+)" _ "${startfenster_window}")
set(startfenster_width ${CMAKE_MATCH_1})
string(REGEX MATCH " Height=([0-9]+)" _ "${startfenster_window}")
set(startfenster_height ${CMAKE_MATCH_1})

add_executable(startup_bare_window ${CMAKE_CURRENT_LIST_DIR}/startup_bare_window.cpp)
target_link_libraries(startup_bare_window PRIVATE Qt6::Widgets)
target_compile_definitions(startup_bare_window PRIVATE STARTFENSTER_WIDTH=${startfenster_width}
                                                       STARTFENSTER_HEIGHT=${startfenster_height})

add_library(startup_hook SHARED ${CMAKE_CURRENT_LIST_DIR}/startup_hook.cpp)
target_link_libraries(startup_hook PRIVATE Qt6::Gui)
