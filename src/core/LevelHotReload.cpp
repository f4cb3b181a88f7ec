/*
 * Polls the running level's file and reloads the level through GameCtrl when its write time
 * changes. Update does the timing and comparison, Reload the trial load and the swap.
 */
#include "core/LevelHotReload.h"

#include <system_error>

#include "core/GameCtrl.h"
#include "core/Main.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

const platform::TypeInfo& LevelHotReload::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LevelHotReload>("LevelHotReload", &Component::StaticType())
          .Field<&LevelHotReload::checkInterval>("checkInterval")
          .Build();
  return info;
}

void LevelHotReload::Update() {
  if (!Main::Instance()->isDebug) return;
  waited_ += platform::Runtime::Current().deltaTime();
  if (waited_ < checkInterval) return;
  waited_ = 0;
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl->curGameLevel || !ctrl->curLevelData) return;
  const std::string& name = ctrl->curLevelData->levelName;
  auto file = platform::Runtime::Current().resources().Resolve("Level/" + name, ".json");
  if (!file.ok()) return;
  std::error_code ec;
  auto stamp = std::filesystem::last_write_time(file.value, ec);
  if (ec) return;
  // A newly loaded level only has its time recorded; comparing it with the previous level's file
  // would cause a needless reload.
  if (name != watched_) {
    watched_ = name;
    stamp_ = stamp;
    return;
  }
  if (stamp == stamp_) return;
  // Stored before the attempt, so a broken file is reported once per change and not at every
  // check.
  stamp_ = stamp;
  Reload(name);
}

void LevelHotReload::Reload(const std::string& levelName) {
  platform::Resources& resources = platform::Runtime::Current().resources();
  // Drops what is already loaded, so that the template is read from the changed file.
  resources.Clear();
  auto tmpl = resources.LoadTemplate("Level/" + levelName);
  if (!tmpl.ok()) {
    lastError = tmpl.error;
    platform::Log::UserError("level reload: " + tmpl.error + "; the old level keeps running");
    platform::HostBridge::Get().ShowToast("Level not reloaded: " + tmpl.error, 4.0f);
    return;
  }
  lastError.clear();
  platform::Log::Info("level reload: " + levelName);
  // `levelName` refers to the string in curLevelData, which LoadLevel clears, so it must not be
  // used after that call.
  GameCtrl* ctrl = GameCtrl::Instance();
  // The play screen is already up: nothing to show, only the state to set again.
  ctrl->LoadLevel(ctrl->curChapterId, ctrl->curLevelId, [] {});
}
