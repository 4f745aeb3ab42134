# One screen read of a located card board without the window capture, and
# one unlocated marker search of a region.
add_executable(screen_read_bench ${CMAKE_CURRENT_LIST_DIR}/screen_read_bench.cpp)
target_link_libraries(screen_read_bench PRIVATE tw_screen tw_practice benchmark::benchmark)
