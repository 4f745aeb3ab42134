# The move chooser and the next-action decision on a mid-game board.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE tw_model_testing benchmark::benchmark)
