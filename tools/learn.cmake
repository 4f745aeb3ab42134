# The glyph table, learned from the practice board's frames; native only.
add_library(tw_glyph_frames STATIC glyph_frames.cpp)
target_link_libraries(tw_glyph_frames PUBLIC tw_practice)

add_executable(learn_glyphs learn_glyphs.cpp)
target_link_libraries(learn_glyphs PRIVATE tw_glyph_frames tw_screen tw_log)
target_compile_definitions(learn_glyphs PRIVATE TW_SOURCE_DIR="${TW_SOURCE_DIR}")

# Reads one rendered position and prints the truth beside the reading.
add_executable(board_check board_check.cpp)
target_link_libraries(board_check PRIVATE tw_practice_reading)
