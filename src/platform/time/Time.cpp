/*
 * Forwards questions about game time, frames and the held clock to the current runtime; only real
 * time is measured here.
 */
#include "platform/time/Time.h"

#include <chrono>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {
// Set during static initialisation; a steady clock keeps realtimeSinceStartup unaffected by
// changes to the system time.
const auto kProcessStart = std::chrono::steady_clock::now();
} // namespace

double Time::time() { return Runtime::Current().time(); }
float Time::deltaTime() { return Runtime::Current().deltaTime(); }
std::int64_t Time::frameCount() { return Runtime::Current().frameCount(); }
bool Time::clockHeld() { return Runtime::Current().clockHeld(); }
int Time::targetFrameRate() { return Runtime::Current().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Runtime::Current().SetTargetFrameRate(fps); }

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

} // namespace platform
