#pragma once
#include <memory>
#include <vector>

#include "platform/host/ToastOverlay.h"
#include "platform/runtime/Service.h"

namespace platform {

class HostLayer;
class Renderer;
class Runtime;

/// What the host draws over the game: its toasts, and the layers it opens (ads). The layers see
/// the pointers first, so this service runs before the UI's.
class HostScreen final : public Service {
public:
  explicit HostScreen(Runtime& runtime);
  ~HostScreen() override;

  /// The host screen of the current runtime, or null.
  static HostScreen* Find();

  /// Shows `layer` over the game until it is finished; the newest is on top.
  void Open(std::shared_ptr<HostLayer> layer);
  /// Layers showing now, oldest first.
  const std::vector<std::shared_ptr<HostLayer>>& layers() const { return layers_; }

  void PollInput() override;
  void DeliverPointers() override;
  void StepTweens(float dt) override;
  bool HoldsClock() const override;

private:
  void Attach();
  void Drop(HostLayer& layer);

  Runtime& runtime_;
  ToastOverlay toasts_;
  Renderer* renderer_ = nullptr;
  std::vector<std::shared_ptr<HostLayer>> layers_;
};

} // namespace platform
