#pragma once
#include <vector>

#include "ui/Act.h"

/// Base of the composite actions: an ordered list of children, fixed while it plays.
class ActList : public Act {
public:
  void AddChildAct(Act* act);
  void AddChildAct(const std::vector<Act*>& actList);
  void RemoveChildAct(Act* act);
  void RemoveChildAct(const std::vector<Act*>& listAct);
  virtual void OnChildActFinishCallBack(Act* act);

  const std::vector<Act*>& children() const { return m_childAct; }
  bool isPlaying() const { return m_playing; }

protected:
  bool Holds(const Act* act) const;
  /// Finishes once; the list stops playing either way.
  void FinishList();

  std::vector<Act*> m_childAct; ///< children in order
  bool m_playing = false;       ///< from Play until it finishes, stops or is released
};
