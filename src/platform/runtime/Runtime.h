#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Resources.h"
#include "platform/data/Result.h"
#include "platform/object/Layers.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/QuitSignal.h"
#include "platform/runtime/RuntimeOptions.h"
#include "platform/runtime/Service.h"
#include "platform/time/MainThreadQueue.h"
#include "platform/time/Routine.h"

namespace platform {

class Component;
class Settings;
class Scheduler;
class RoutineRunner;
class SceneLoader;
class HostBridge;

/// The runtime: owns the scene, the services and the clock, and runs the frame.
/// One frame: input → starts → fixed physics steps → pointers → frame step → delayed calls and
/// routines → tweens → late frame step → destroys → render → end-of-frame routines.
class Runtime {
public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime of this process (the most recently created one that is alive).
  static Runtime& Current();
  static bool HasCurrent();

  /// Runs one frame of `dt` seconds of game time.
  void Frame(float dt);
  /// Runs `count` frames of `dt` each (tests).
  void Run(int count, float dt = 1.0f / 30.0f);
  /// Asks the main loop to end after this frame.
  void Quit() { quitRequested_ = true; }
  /// Quit was called, or the process was asked to end (SIGTERM, SIGINT).
  bool quitRequested() const { return quitRequested_ || QuitSignal::Raised(); }

  const RuntimeOptions& options() const { return options_; }
  TypeRegistry& types() { return types_; }
  const Layers& layers() const { return layers_; }
  Resources& resources() { return *resources_; }
  Scene& scene() { return scene_; }
  Settings& settings();
  MainThreadQueue& mainThread() { return mainThread_; }
  Scheduler& scheduler() { return *scheduler_; }
  RoutineRunner& routines() { return *routines_; }
  SceneLoader& sceneLoader() { return *sceneLoader_; }
  HostBridge& host() { return *host_; }

  /// Adds a service; services take part in the frame in the order added.
  template <class S, class... A>
  S& AddService(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    services_.push_back(std::move(s));
    return ref;
  }
  /// The service of type S, or null.
  template <class S>
  S* GetService() const {
    for (const auto& s : services_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  // --- clock -------------------------------------------------------------
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  /// Time and frame length as the frames give them, also while the clock is held: what the host's
  /// layers, toasts and sound run on.
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// While anyone holds it (a screen over the level, an ad over the game) game time stands still:
  /// no physics steps, delayed calls, routine waits, tweens or animation move on; input,
  /// pointers, frame steps, the UI's clicks and the host's layers go on. Holding twice is once.
  void HoldClock(const void* holder, bool hold);
  bool clockHeld() const;
  std::int64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // --- component bookkeeping (called by Component) -------------------------
  void RegisterEnabled(Component& c);
  void UnregisterEnabled(Component& c);
  void QueueStart(Component& c);
  /// Notifies services that the loaded scene is being replaced.
  void NotifySceneUnload();

private:
  void RunStarts();
  template <class F>
  void ForEachEnabled(F&& step);
  void CompactEnabled();

  RuntimeOptions options_;
  TypeRegistry types_;
  Layers layers_;
  std::unique_ptr<Resources> resources_;
  Scene scene_;
  std::unique_ptr<Settings> settings_;
  MainThreadQueue mainThread_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<SceneLoader> sceneLoader_;
  std::unique_ptr<HostBridge> host_;
  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Component*> enabled_;
  std::vector<Ref<Component>> pendingStart_;
  bool enabledDirty_ = false;
  double time_ = 0;
  double fixedTime_ = 0;
  float deltaTime_ = 0;
  double unscaledTime_ = 0;
  float unscaledDeltaTime_ = 0;
  std::vector<const void*> clockHolders_;
  std::int64_t frameCount_ = 0;
  int targetFrameRate_ = 30;
  bool quitRequested_ = false;
  Runtime* previous_ = nullptr;
};

} // namespace platform
