# The template and colour searches on one synthetic window capture, with
# OpenCV's template matching on the same region as the reference. OpenCV is
# a dependency of this benchmark only, never of the program.
find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  add_executable(image_bench ${CMAKE_CURRENT_LIST_DIR}/image_bench.cpp)
  target_include_directories(image_bench PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(image_bench PRIVATE tw_image benchmark::benchmark ${OpenCV_LIBS})
else()
  message(STATUS "OpenCV not found: image_bench is not built")
endif()
