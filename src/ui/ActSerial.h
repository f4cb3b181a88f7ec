#pragma once
#include "ui/ActList.h"

/// Plays its children one after another, each when the one before reports its end.
class ActSerial : public ActList {
public:
  void Play() override;
  void Stop() override;
  void Finish() override { FinishList(); }
  void Release() override;
  void OnChildActFinishCallBack(Act* act) override;
  int curIndex() const { return m_curIndex; }

private:
  void PlayNextAct();

  int m_curIndex = 0; ///< the child now playing; the child count once all are done or stopped
};
