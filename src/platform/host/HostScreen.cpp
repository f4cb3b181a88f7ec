#include "platform/host/HostScreen.h"

#include <algorithm>

#include "platform/host/HostBridge.h"
#include "platform/host/HostLayer.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace platform {

HostScreen::HostScreen(Runtime& runtime) : runtime_(runtime), toasts_(runtime.host()) {}

HostScreen::~HostScreen() {
  // The renderer is added after this service, so it is still there.
  if (!renderer_) return;
  renderer_->Remove(toasts_);
  for (auto& layer : layers_) renderer_->Remove(*layer);
}

HostScreen* HostScreen::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetService<HostScreen>() : nullptr; }

void HostScreen::Attach() {
  if (renderer_) return;
  // Services are added in order, so the renderer only exists once they all are.
  renderer_ = runtime_.GetService<Renderer>();
  if (!renderer_) return;
  renderer_->Add(toasts_);
  for (auto& layer : layers_) renderer_->Add(*layer);
}

void HostScreen::Open(std::shared_ptr<HostLayer> layer) {
  Attach();
  if (renderer_) renderer_->Add(*layer);
  layers_.push_back(std::move(layer));
}

void HostScreen::PollInput() { Attach(); }

void HostScreen::DeliverPointers() {
  Input* input = runtime_.GetService<Input>();
  if (!input) return;
  // Topmost first; a layer opened while handling a press waits for the next frame.
  std::vector<std::shared_ptr<HostLayer>> showing = layers_;
  for (auto it = showing.rbegin(); it != showing.rend(); ++it)
    if (!(*it)->finished()) (*it)->TakePointers(input->mutablePointers());
}

void HostScreen::StepTweens(float) {
  std::vector<std::shared_ptr<HostLayer>> showing = layers_;
  for (auto& layer : showing)
    if (!layer->finished()) layer->Step(runtime_.unscaledDeltaTime());
  for (auto& layer : showing)
    if (layer->finished()) Drop(*layer);
}

bool HostScreen::HoldsClock() const {
  return std::any_of(layers_.begin(), layers_.end(), [](const auto& l) { return !l->finished() && l->coversGame(); });
}

void HostScreen::Drop(HostLayer& layer) {
  if (renderer_) renderer_->Remove(layer);
  std::erase_if(layers_, [&](const auto& l) { return l.get() == &layer; });
}

} // namespace platform
