/*
 * Owns the services, scene, scheduler and settings of a running game and advances them one frame
 * at a time. Frame fixes the order: clock, input, queued work, scene loading, physics steps,
 * updates, tweens, late updates, destruction, rendering. Components enter through RegisterEnabled
 * and QueueStart, and ForEachEnabled runs the pending starts before it visits them. The newest
 * Runtime is the current one, and its destructor hands that place back to the one before, so
 * nested runtimes must end in reverse order.
 */
#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <filesystem>

#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/SceneLoader.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/runtime/ServiceFactory.h"
#include "platform/settings/Settings.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
Runtime* gCurrent = nullptr;

/// The assets folder beside the executable (an unpacked package), else the source tree's.
std::string DefaultDataDir() {
  // SDL may return null here, which leaves the path empty and leads to the fallback. The string
  // belongs to the caller and is released with SDL_free.
  char* base = SDL_GetBasePath();
  std::filesystem::path beside = base ? std::filesystem::path(base) / "assets" : std::filesystem::path();
  SDL_free(base);
  std::error_code ec;
  if (!beside.empty() && std::filesystem::is_directory(beside / "Config", ec)) return beside.string();
  return TRICKFALL_DATA_DIR;
}
} // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  previous_ = gCurrent;
  gCurrent = this;
  if (std::string err = layers_.Load(options_.dataDir + "/Config/Layers.json"); !err.empty()) Log::UserError(err);
  resources_ = std::make_unique<Resources>(options_.dataDir, types_, layers_);
  scheduler_ = std::make_unique<Scheduler>();
  routines_ = std::make_unique<RoutineRunner>();
  sceneLoader_ = std::make_unique<SceneLoader>(*this);
  host_ = std::make_unique<HostBridge>();
  PlatformTypes::Register(types_);
  ServiceFactory::AddServices(*this);
}

Runtime::~Runtime() {
  // The scene goes first, while the scheduler, routines and services that its components may use
  // still exist.
  scene_.TearDownAll();
  scheduler_.reset();
  routines_.reset();
  services_.clear();
  gCurrent = previous_;
}

Runtime& Runtime::Current() {
  assert(gCurrent && "no runtime");
  return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

Settings& Runtime::settings() {
  if (!settings_) {
    std::string file = options_.settingsFile.empty() ? Settings::DefaultFile() : options_.settingsFile;
    settings_ = std::make_unique<Settings>(file);
    settings_->SetUnsavedNotice([](const std::string& text) { HostBridge::Get().ShowToast(text, 3.0f); });
  }
  return *settings_;
}

void Runtime::RegisterEnabled(Component& c) {
  if (c.updateSlot >= 0) return;
  c.updateSlot = static_cast<int>(enabled_.size());
  enabled_.push_back(&c);
}

void Runtime::UnregisterEnabled(Component& c) {
  if (c.updateSlot < 0) return;
  // The slot is emptied, not erased, because a pass over the list may be under way and erasing
  // would shift the components still to be visited.
  enabled_[static_cast<size_t>(c.updateSlot)] = nullptr;
  c.updateSlot = -1;
  enabledDirty_ = true;
}

void Runtime::QueueStart(Component& c) { pendingStart_.push_back(Ref<Component>(&c)); }

void Runtime::RunStarts() {
  // Starting a component may queue others, so batches are taken until none is left. Swapping keeps
  // the loop clear of the vector that is being appended to.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& ref : batch)
      if (Component* c = ref.Get()) c->RunStart();
  }
}

void Runtime::CompactEnabled() {
  if (!enabledDirty_) return;
  enabledDirty_ = false;
  size_t out = 0;
  for (Component* c : enabled_) {
    if (!c) continue;
    c->updateSlot = static_cast<int>(out);
    enabled_[out++] = c;
  }
  enabled_.resize(out);
}

template <class F>
void Runtime::ForEachEnabled(F&& step) {
  RunStarts();
  // Components enabled during the pass are appended and wait for their start.
  size_t count = enabled_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = enabled_[i];
    if (c && c->started()) step(*c);
  }
  CompactEnabled();
}

void Runtime::NotifySceneUnload() {
  for (auto& s : services_) s->OnSceneUnload();
}

void Runtime::HoldClock(const void* holder, bool hold) {
  // Removing the holder first keeps it in the list at most once, so repeated holds need only one
  // release.
  std::erase(clockHolders_, holder);
  if (hold) clockHolders_.push_back(holder);
}

bool Runtime::clockHeld() const {
  if (!clockHolders_.empty()) return true;
  for (const auto& s : services_)
    if (s->HoldsClock()) return true;
  return false;
}

void Runtime::Frame(float realDt) {
  ++frameCount_;
  unscaledDeltaTime_ = realDt;
  unscaledTime_ += realDt;
  // Decided once per frame: a hold taken later in this frame stops time from the next one.
  // Unscaled time keeps running.
  float dt = clockHeld() ? 0 : realDt;
  deltaTime_ = dt;
  time_ += dt;
  for (auto& s : services_) s->PollInput();
  mainThread_.Drain();
  sceneLoader_->Update();
  RunStarts();
  // Physics catches up in fixed steps. If the step were 0.02, frames of 1/30 s would give one step
  // by 0.033 and two more by 0.067. The small margin absorbs rounding, and a held clock adds no
  // steps.
  while (fixedTime_ + Time::fixedDeltaTime <= time_ + 1e-6) {
    fixedTime_ += Time::fixedDeltaTime;
    deltaTime_ = Time::fixedDeltaTime;
    ForEachEnabled([](Component& c) { c.FixedUpdate(); });
    for (auto& s : services_) s->PhysicsStep(Time::fixedDeltaTime);
  }
  // Puts back the frame's own delta, which the fixed steps replaced.
  deltaTime_ = dt;
  for (auto& s : services_) s->DeliverPointers();
  ForEachEnabled([](Component& c) { c.Update(); });
  scheduler_->RunDue(time_);
  routines_->Resume(time_, frameCount_);
  for (auto& s : services_) s->StepTweens(dt);
  ForEachEnabled([](Component& c) { c.LateUpdate(); });
  scene_.FlushDestroyed();
  for (auto& s : services_) s->Render();
  routines_->ResumeEndOfFrame();
  // Uses the pointer and not settings(), which would create the settings object just to retry
  // nothing.
  if (settings_) settings_->RetryPending();
}

void Runtime::Run(int count, float dt) {
  for (int i = 0; i < count && !quitRequested(); ++i) Frame(dt);
}

} // namespace platform
