#include "platform/runtime/ServiceFactory.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace platform {

void ServiceFactory::AddServices(Runtime& runtime) {
  runtime.AddService<Input>(!runtime.options().headless);
  runtime.AddService<Physics2D>();
  runtime.AddService<Tweens>();
  runtime.AddService<Audio>(runtime);
}

} // namespace platform
