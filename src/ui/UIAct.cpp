/*
 * Ties a tween to an action: Play starts one through the subclass's StartTween, and its completion
 * calls Finish.
 */
#include "ui/UIAct.h"

#include "platform/log/Log.h"

void UIAct::Play() {
  Act::Play();
  platform::RectTransform* rect = m_rectTransform.Get();
  if (!rect) return platform::Log::Error("UIAct: the rectangle to animate is gone");
  m_tween = StartTween(*rect).SetEase(easeType).SetLoops(1, loopStyle).OnComplete([this] { Finish(); });
}

void UIAct::Stop() {
  m_tween.Pause();
  Act::Stop();
}

void UIAct::Release() {
  Act::Release();
  // The completion callback holds a raw `this`, so the tween must not outlive the action.
  m_tween.Kill();
  m_rectTransform.Reset();
}
