#include "ui/ActSerial.h"

#include <algorithm>

void ActSerial::Play() {
  if (m_playing) return;
  m_curIndex = 0;
  // Flags first: a child that ends at once (or an empty list) finishes this play, not the last one.
  Act::Play();
  m_playing = true;
  PlayNextAct();
}

void ActSerial::PlayNextAct() {
  const int count = static_cast<int>(m_childAct.size());
  if (m_curIndex < count && m_childAct[static_cast<size_t>(m_curIndex)])
    m_childAct[static_cast<size_t>(m_curIndex)]->BeginPlay();
  if (m_curIndex >= count) Finish();
}

void ActSerial::OnChildActFinishCallBack(Act*) {
  ++m_curIndex;
  PlayNextAct();
}

void ActSerial::Stop() {
  Act::Stop();
  for (size_t i = static_cast<size_t>(std::max(m_curIndex, 0)); i < m_childAct.size(); ++i)
    if (m_childAct[i]) m_childAct[i]->Stop();
  m_curIndex = static_cast<int>(m_childAct.size());
  m_playing = false;
}

void ActSerial::Release() {
  ReleaseSelf();
  m_playing = false;
  for (Act* child : m_childAct)
    if (child) child->Release();
  m_childAct.clear();
}
