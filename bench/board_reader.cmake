# One read of a full mid-game card board, one marker search as the reader
# makes it, and one full-frame marker search for scale.
add_executable(board_reader_bench ${CMAKE_CURRENT_LIST_DIR}/board_reader_bench.cpp)
target_link_libraries(board_reader_bench PRIVATE tw_screen tw_practice benchmark::benchmark)
