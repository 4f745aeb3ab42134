# The glyph recogniser reading rank and suit boxes against a table of the
# real size, one box and a whole board's worth.
add_executable(glyph_bench ${CMAKE_CURRENT_LIST_DIR}/glyph_bench.cpp)
target_link_libraries(glyph_bench PRIVATE tw_glyph benchmark::benchmark)
