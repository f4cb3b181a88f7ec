#pragma once
#include <vector>

#include "ui/ActList.h"

/// Starts all its children at once and finishes when every one has ended (or was stopped).
class ActParallel : public ActList {
public:
  void Play() override;
  void Stop() override;
  void Finish() override { FinishList(); }
  void Release() override;
  void OnChildActFinishCallBack(Act* act) override;
  int finishedCount() const { return static_cast<int>(m_finishChildAct.size()); }

private:
  bool IsDone(const Act* act) const;

  std::vector<Act*> m_finishChildAct; ///< children that ended or were stopped; emptied only by Release
};
