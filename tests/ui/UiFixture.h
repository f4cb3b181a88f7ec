#pragma once
#include "platform/RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UiTypes.h"

/// A headless runtime in English with the UI types and a root canvas carrying the panel manager.
class UiFixture : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override { o.language = "English"; }
  void SetUp() override {
    RuntimeFixture::SetUp();
    UiTypes::Register(rt->types());
    canvasObject = scene().CreateObject("UIRootCanvas");
    canvasObject->AddComponent<platform::RectTransform>();
    canvasObject->AddComponent<platform::Canvas>();
    auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
    manager = canvasObject->AddComponent<UIManager>();
    manager->canvasScaler = platform::Ref<platform::CanvasScaler>(scaler);
  }
  /// A press and a release at the middle of `rect`, one frame each.
  void Tap(platform::RectTransform* rect) {
    platform::Vec2 at = rect->GetScreenRect().center();
    input()->InjectPointer(0, at, true);
    Frames(1);
    input()->InjectPointer(0, at, false);
    Frames(1);
  }
  platform::Input* input() { return rt->GetService<platform::Input>(); }

  platform::GameObject* canvasObject = nullptr;
  UIManager* manager = nullptr;
};
