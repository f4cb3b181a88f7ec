#include "store/ScreenShot.h"

#include "platform/host/HostBridge.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

const platform::TypeInfo& ScreenShot::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<ScreenShot>("ScreenShot", &Component::StaticType())
      .Field<&ScreenShot::prefix>("prefix")
      .Field<&ScreenShot::channelType>("channelType")
      .Build();
  return info;
}

void ScreenShot::Awake() { gameObject()->DontDestroyOnLoad(); }

std::string ScreenShot::FileName() const {
  std::string channel(platform::EnumName(platform::EnumNames<EChannelType>::entries, static_cast<int>(channelType)));
  return prefix + channel + std::to_string(platform::Screen::width()) + "X" + std::to_string(platform::Screen::height()) +
         "_" + std::to_string(i) + ".png";
}

void ScreenShot::Update() {
  if (!platform::Input::GetKeyDown("S")) return;
  StartRoutine(Capture(platform::HostBridge::Get().ScreenshotDirectory() + "/" + FileName()));
  ++i;
}

platform::Routine ScreenShot::Capture(std::string file) {
  co_await platform::WaitEndOfFrame();
  platform::Renderer* renderer = platform::Renderer::Find();
  if (renderer && renderer->SaveDrawnScreen(file)) platform::Log::Info("screenshot: " + file);
}
