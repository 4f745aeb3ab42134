// Starts the solve thread detached: nobody waits for it or collects its
// result; EngineBusy tells when it is done.
#pragma once

// Runs proc(argument) on a new thread; false when no thread could be made.
bool StartDetachedThread(int (*proc)(void*), void* argument);
