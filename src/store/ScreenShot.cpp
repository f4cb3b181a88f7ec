/*
 * Turns a key press in a debug build into a PNG of the finished frame. Update fixes the file name
 * at the press, then a routine waits for the frame to end and writes the picture. The running
 * number lives in the component, which survives scene loads, so names keep counting up through a
 * run.
 */
#include "store/ScreenShot.h"

#include "core/Main.h"
#include "platform/host/HostBridge.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

const platform::TypeInfo& ScreenShot::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ScreenShot>("ScreenShot", &Component::StaticType())
          .Field<&ScreenShot::prefix>("prefix")
          .Field<&ScreenShot::channelType>("channelType")
          .Build();
  return info;
}

void ScreenShot::Awake() { gameObject()->DontDestroyOnLoad(); }

std::string ScreenShot::FileName() const {
  std::string channel(platform::EnumName(platform::EnumNames<EChannelType>::entries, static_cast<int>(channelType)));
  return prefix + channel + std::to_string(platform::Screen::width()) + "X" +
         std::to_string(platform::Screen::height()) + "_" + std::to_string(i) + ".png";
}

// A capture tool for the store pages: a developer's key, so debug builds only.
void ScreenShot::Update() {
  // GetKeyDown is true only in the frame the key goes down, so holding S takes one picture.
  if (!Main::Instance()->isDebug || !platform::Input::GetKeyDown("S")) return;
  StartRoutine(Capture(platform::HostBridge::Get().ScreenshotDirectory() + "/" + FileName()));
  // Advanced after the name is built and whether or not the save succeeds: three presses use _0,
  // _1 and _2, even if the second writes nothing.
  ++i;
}

// The path is taken by value because the routine resumes after the caller's temporary string is
// gone.
platform::Routine ScreenShot::Capture(std::string file) {
  // Earlier in the frame the picture would be incomplete, since drawing comes after Update.
  co_await platform::WaitEndOfFrame();
  platform::Renderer* renderer = platform::Renderer::Find();
  if (renderer && renderer->SaveDrawnScreen(file)) platform::Log::Info("screenshot: " + file);
}
