/*
 * Keeps one picture file and hands its path to the host's plug-in when a share asks for it. Start
 * works out the path, so both capturing and sharing with a picture need Start to have run. The two
 * are separate: CallShare takes no picture, it names the file the last capture wrote.
 */
#include "store/Share.h"

#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

using platform::Log;

const platform::TypeInfo& Share::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Share>("Share", &Component::StaticType())
          .Field<&Share::sharePluginClass>("sharePluginClass")
          .Op<&Share::ScreenShot>("ScreenShot")
          .Build();
  return info;
}

void Share::Awake() {
  gameObject()->DontDestroyOnLoad();
  // instance() returns this object only from here on, so other components should not rely on it in
  // an earlier Awake.
  mInstance = platform::Ref<Share>(this);
}

void Share::Start() {
  platform::HostBridge& host = platform::HostBridge::Get();
  imagePath = host.PersistentDataPath() + "/TovuGame.png";
  // A missing plug-in is only logged; start-up carries on and captures still work.
  if (host.HasClass(sharePluginClass)) Log::Info("sharePluginClass is not null");
  else Log::Error("share plug-in " + sharePluginClass + " is missing");
  if (platform::Runtime::Current().options().platform == "android") currActivity = host.CurrentActivity();
}

void Share::CallShare(const std::string& handline, const std::string& subject, const std::string& text, bool image) {
  Log::Info("share call start : " + imagePath);
  // The plug-in takes its arguments by position. Without a picture the fourth is an empty string,
  // so the count stays at four.
  platform::HostBridge::Get().CallStatic(sharePluginClass, "share", {handline, subject, text, image ? imagePath : ""});
  Log::Info("share call end");
}

// Returns before the picture exists. The file is written at the end of the frame, so a share that
// needs the new picture has to wait until then.
void Share::ScreenShot() { StartRoutine(Capture()); }

platform::Routine Share::Capture() {
  co_await platform::WaitEndOfFrame();
  platform::Renderer* renderer = platform::Renderer::Find();
  if (!renderer) {
    Log::Error("share: no screen to capture");
    co_return;
  }
  if (renderer->SaveDrawnScreen(imagePath)) Log::Info(platform::HostBridge::Get().PersistentDataPath());
}
