#include "store/HYKBManagerTrigger.h"

#include "core/Main.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "store/HYKBManager.h"

const platform::TypeInfo& HYKBManagerTrigger::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<HYKBManagerTrigger>("HYKBManagerTrigger", &Component::StaticType()).Build();
  return info;
}

void HYKBManagerTrigger::Start() {
  EChannelType channel = Main::Instance()->channelType;
  if (channel == EChannelType::AppleStore || channel == EChannelType::GooglePlay) return;
  // A run that began in the main scene itself (a level straight from the command line, a
  // test) has no gate to hand over to; making one here would check the version with no
  // interface to cover the game.
  if (!platform::Runtime::Current().scene().FindObjectOfType<HYKBManager>()) {
    platform::Log::Info("no start-up gate in this run");
    return;
  }
  HYKBManager::Instance()->Init();
}
