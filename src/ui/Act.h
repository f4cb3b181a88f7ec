#pragma once
#include <functional>

#include "platform/time/Timers.h"

/// An interface animation step that can be started, stopped, finished and released; it reports
/// its end once per play through its finish callback. Actions are plain objects owned by whoever
/// builds them; a composite only points at its children.
class Act {
public:
  using OnFinishCallBack = std::function<void(Act* act)>;

  Act() = default;
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;
  virtual ~Act();

  /// Starts the action: at once, or once `SetDely`'s delay has passed.
  void BeginPlay();
  virtual void Play();
  /// Halts without finishing: no finish callback runs.
  virtual void Stop();
  /// Marks the action finished and runs the finish callback, once per play.
  virtual void Finish();
  /// Drops the callback, the delay and the pending start so that the action can be discarded.
  virtual void Release();

  void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }
  void SetDely(float delyTime) { m_delayTime = delyTime; }
  bool isFinished() const { return m_finish; }
  bool isReleased() const { return m_release; }
  /// A delayed start is still waiting.
  bool isWaiting() const { return m_timer.IsPending(); }

protected:
  /// Runs the finish callback once; false when the action had already finished.
  bool MarkFinished();
  /// The base release of the action's own fields; false when it had already been released.
  bool ReleaseSelf();

  OnFinishCallBack m_finishCallBack; ///< called once when the action finishes
  platform::TimerHandle m_timer;     ///< the pending delayed start
  float m_delayTime = 0;             ///< start delay, seconds
  bool m_finish = false;             ///< finished since the last play
  bool m_release = false;            ///< released since the last play
};
