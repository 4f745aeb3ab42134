# One scan of the windows over the game, as the play loop asks on a quiet
# AutoPlay tick, on real windows: run under Wine through scripts/with-wine.
add_executable(window_wait_bench ${CMAKE_CURRENT_LIST_DIR}/window_wait_bench.cpp)
target_link_libraries(window_wait_bench PRIVATE tw_screen tw_input)
