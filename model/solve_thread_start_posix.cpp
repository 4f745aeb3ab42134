#include <system_error>
#include <thread>

#include "model/solve_thread_start.h"

bool StartDetachedThread(int (*proc)(void*), void* argument) {
  try {
    std::thread(proc, argument).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}
