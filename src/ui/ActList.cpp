/*
 * Keeps the child list that the composite actions play and refuses to change it during play.
 * Adding a child routes its finish report to the list's virtual handler, where each composite
 * decides what comes next. The list does not own its children, so they must stay alive while it
 * points at them.
 */
#include "ui/ActList.h"

#include <algorithm>

#include "platform/log/Log.h"

void ActList::AddChildAct(Act* act) {
  if (!act) return platform::Log::Error("行为节点为空");
  if (m_playing) return platform::Log::Error("行为正在播放中，不能新增子节点");
  if (Holds(act)) return;
  // This takes the child's only callback slot: it replaces an earlier callback, and setting
  // another later would cut the list off from the child's end.
  act->SetFinishCallBack([this](Act* child) { OnChildActFinishCallBack(child); });
  m_childAct.push_back(act);
  platform::Log::Info("新增行为节点");
}

void ActList::AddChildAct(const std::vector<Act*>& actList) {
  if (actList.empty()) return platform::Log::Error("行为节点列表为空");
  if (m_playing) return platform::Log::Error("行为正在播放中，不能新增子节点列表");
  // Each entry passes the single-child checks, so {a, null, a} adds a once and logs one error.
  for (Act* act : actList) AddChildAct(act);
}

void ActList::RemoveChildAct(Act* act) {
  if (!act) return platform::Log::Error("要移除的子节点为null");
  if (m_playing) return platform::Log::Error("行为正在播放，不能移除子节点");
  std::erase(m_childAct, act);
}

void ActList::RemoveChildAct(const std::vector<Act*>& listAct) {
  if (listAct.empty()) return platform::Log::Error("行为节点列表为空");
  if (m_playing) return platform::Log::Error("行为正在播放中，不能移除子节点列表");
  for (Act* act : listAct) RemoveChildAct(act);
}

void ActList::OnChildActFinishCallBack(Act*) {}

bool ActList::Holds(const Act* act) const {
  return std::find(m_childAct.begin(), m_childAct.end(), act) != m_childAct.end();
}

void ActList::FinishList() {
  // The callback runs while m_playing is still true, so children cannot be added or removed from
  // inside it.
  MarkFinished();
  m_playing = false;
}
