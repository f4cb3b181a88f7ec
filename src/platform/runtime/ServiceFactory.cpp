#include "platform/runtime/ServiceFactory.h"

#include "platform/audio/Audio.h"
#include "platform/host/HostScreen.h"
#include "platform/input/Input.h"
#include "platform/input/WorldPointers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Timers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiPointers.h"
#include "platform/web/WebClient.h"

namespace platform {

void ServiceFactory::AddServices(Runtime& runtime) {
  runtime.AddService<HostScreen>(runtime); // the host draws over everything and sees pointers first
  // UI first: a press a UI element takes never reaches world colliders.
  runtime.AddService<UiPointers>(runtime);
  runtime.AddService<Input>(!runtime.options().headless);
  runtime.AddService<WebClient>(runtime);
  runtime.AddService<WorldPointers>();
  runtime.AddService<Physics2D>();
  runtime.AddService<Tweens>();
  runtime.AddService<Timers>();
  runtime.AddService<Audio>(runtime);
  runtime.AddService<Renderer>(runtime);
}

} // namespace platform
