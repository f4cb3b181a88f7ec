#include "core/LogoPanel.h"

#include "platform/log/Log.h"
#include "platform/object/SceneLoader.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

const platform::TypeInfo& LogoPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LogoPanel>("LogoPanel", &Component::StaticType())
          .Field<&LogoPanel::logoDurTime>("logoDurTime")
          .Field<&LogoPanel::NextScene>("NextScene")
          .Build();
  return info;
}

void LogoPanel::Start() { StartRoutine(LoadNextScene()); }

platform::Routine LogoPanel::LoadNextScene() {
  co_await platform::WaitSeconds(logoDurTime);
  // The scene is replaced between frames, not under the component that asks for it.
  auto load = platform::Runtime::Current().sceneLoader().LoadSceneAsync(NextScene);
  // Named, not a temporary of the co_await expression: GCC 12 destroys those twice.
  auto loaded = [load] { return load->isDone; };
  co_await platform::WaitUntil(loaded);
  if (!load->error.empty()) platform::Log::Error(load->error);
}
