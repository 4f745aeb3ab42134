#include "screen/input/input_device.h"

namespace {
InputDevice* Installed = nullptr;
}  // namespace

InputDevice& InputDeviceInUse() { return Installed ? *Installed : PlatformInputDevice(); }

ScopedInputDevice::ScopedInputDevice(InputDevice& device) : previous_(Installed) {
  Installed = &device;
}

ScopedInputDevice::~ScopedInputDevice() { Installed = previous_; }
