#include "core/SplashVideo.h"

#include "platform/log/Log.h"
#include "platform/object/SceneLoader.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoPlayer.h"

const platform::TypeInfo& SplashVideo::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<SplashVideo>("SplashVideo", &Component::StaticType())
          .Field<&SplashVideo::videoUrl>("videoUrl")
          .Field<&SplashVideo::mainScene>("mainScene")
          .Build();
  return info;
}

void SplashVideo::Start() {
  auto* player = GetComponent<platform::VideoPlayer>();
  if (!player) player = gameObject()->AddComponent<platform::VideoPlayer>();
  player->url.path = videoUrl;
  player->loopPointReached.AddListener(this, &SplashVideo::OnVideoEnd);
  player->Play();
}

void SplashVideo::OnVideoEnd() {
  if (loading_) return;
  loading_ = true;
  StartRoutine(LoadMainScene());
}

platform::Routine SplashVideo::LoadMainScene() {
  // The scene is replaced between frames, not under the component that asks for it.
  auto load = platform::Runtime::Current().sceneLoader().LoadSceneAsync(mainScene);
  // Named, not a temporary of the co_await expression: GCC 12 destroys those twice.
  auto loaded = [load] { return load->isDone; };
  co_await platform::WaitUntil(loaded);
  if (!load->error.empty()) platform::Log::Error(load->error);
}
