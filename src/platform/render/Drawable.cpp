/*
 * Numbers drawables as they are created and pairs their adding to and removal from the Renderer,
 * with `shown_` turning repeated calls into no-ops.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Renderer.h"

namespace platform {
namespace {
std::uint64_t gNextCreation = 0;
} // namespace

Drawable::Drawable() : creation_(gNextCreation++) {}

Drawable::~Drawable() { Hide(); }

void Drawable::Show() {
  if (shown_) return;
  // Without a renderer `shown_` stays false, so a later Show tries again.
  if (Renderer* r = Renderer::Find()) {
    r->Add(*this);
    shown_ = true;
  }
}

void Drawable::Hide() {
  if (!shown_) return;
  shown_ = false;
  if (Renderer* r = Renderer::Find()) r->Remove(*this);
}

} // namespace platform
