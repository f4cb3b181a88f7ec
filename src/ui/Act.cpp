/*
 * Runs the life of a single action: an optional delayed start, then one finish report per play,
 * until release drops what is pending.
 */
#include "ui/Act.h"

// The timer's callback holds a bare pointer to this action, so it must not outlive it.
Act::~Act() { m_timer.Cancel(); }

void Act::BeginPlay() {
  // Starting again while a delay runs restarts the wait instead of playing twice.
  m_timer.Cancel();
  if (m_delayTime <= 0) return Play();
  m_timer = platform::Timers::After(m_delayTime, [this] { Play(); });
}

void Act::Play() {
  m_finish = false;
  m_release = false;
}

void Act::Stop() {
  m_timer.Cancel();
  m_timer = {};
}

void Act::Finish() { MarkFinished(); }

bool Act::MarkFinished() {
  if (m_finish) return false;
  // Set before the callback runs, so a Finish called from inside it returns at once and does not
  // report again.
  m_finish = true;
  if (m_finishCallBack) m_finishCallBack(this);
  return true;
}

void Act::Release() { ReleaseSelf(); }

bool Act::ReleaseSelf() {
  if (m_release) return false;
  m_delayTime = 0;
  m_release = true;
  m_finishCallBack = nullptr;
  m_timer.Cancel();
  m_timer = {};
  return true;
}
