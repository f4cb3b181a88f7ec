/*
 * Turns SIGTERM and SIGINT into a flag to be polled, since a signal handler may do little more
 * than set one.
 */
#include "platform/runtime/QuitSignal.h"

#include <csignal>

namespace platform {
namespace {
volatile std::sig_atomic_t raised = 0;

extern "C" void OnQuitSignal(int) { raised = 1; }
} // namespace

void QuitSignal::Install() {
  std::signal(SIGTERM, OnQuitSignal);
  std::signal(SIGINT, OnQuitSignal);
}

bool QuitSignal::Raised() { return raised != 0; }

void QuitSignal::Clear() { raised = 0; }

} // namespace platform
