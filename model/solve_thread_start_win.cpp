// On Windows the thread comes straight from the runtime's thread start,
// over CreateThread; its handle is closed at once.
#include <process.h>
#include <windows.h>

#include "model/solve_thread_start.h"

namespace {

struct Start {
  int (*proc)(void*);
  void* argument;
};

unsigned __stdcall RunThread(void* p) {
  const Start start = *static_cast<Start*>(p);
  delete static_cast<Start*>(p);
  return static_cast<unsigned>(start.proc(start.argument));
}

}  // namespace

bool StartDetachedThread(int (*proc)(void*), void* argument) {
  Start* start = new Start{proc, argument};
  const uintptr_t handle = _beginthreadex(nullptr, 0, RunThread, start, 0, nullptr);
  if (handle == 0) {
    delete start;
    return false;
  }
  CloseHandle(reinterpret_cast<HANDLE>(handle));
  return true;
}
