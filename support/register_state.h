// The library's own state for the run: the block the program handed over.
// User-interface thread only.
#pragma once

#include "support/register_params.h"

// The block as the last SetRegParams gave it (zero before the first).
const SInitParams& HandedOverParams();
void KeepParams(const SInitParams& params);
