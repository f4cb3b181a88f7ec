#include "core/CoreTypes.h"

#include "core/EventManager.h"
#include "core/Main.h"
#include "platform/reflect/TypeRegistry.h"

void CoreTypes::Register(platform::TypeRegistry& types) {
  types.Add<TovuEvent::EventManager>();
  types.Add<Main>();
}
