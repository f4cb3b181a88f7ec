/*
 * Starts the children together and counts the distinct ones that have ended. With three children,
 * the third report finishes the list.
 */
#include "ui/ActParallel.h"

#include <algorithm>

#include "platform/log/Log.h"

void ActParallel::Play() {
  if (m_playing) return platform::Log::Error("行为正在播放中");
  if (m_childAct.empty()) platform::Log::Error("该行为没有子行为节点");
  Act::Play();
  m_playing = true;
  // Walks a copy, because a child that ends at once can finish the list, and a finish callback
  // that releases it would clear m_childAct during the loop.
  for (Act* child : std::vector<Act*>(m_childAct))
    if (child) child->BeginPlay();
}

void ActParallel::OnChildActFinishCallBack(Act* act) {
  // A repeated report from the same child is ignored, so it cannot stand in for one still running.
  if (!act || IsDone(act)) return;
  m_finishChildAct.push_back(act);
  if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Stop() {
  Act::Stop();
  for (Act* child : m_childAct) {
    if (!child || IsDone(child)) continue;
    child->Stop();
    // Counting a stopped child as done keeps a late report from it out of the tally.
    m_finishChildAct.push_back(child);
  }
  m_playing = false;
}

void ActParallel::Release() {
  ReleaseSelf();
  for (Act* child : m_childAct)
    if (child) child->Release();
  m_childAct.clear();
  m_finishChildAct.clear();
  m_playing = false;
}

bool ActParallel::IsDone(const Act* act) const {
  return std::find(m_finishChildAct.begin(), m_finishChildAct.end(), act) != m_finishChildAct.end();
}
