/*
 * Describes the timed destruction component to reflection and carries out its expiry; the name
 * "Expire" registered here is the one Start passes to Invoke.
 */
#include "platform/object/Lifetime.h"

#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

namespace platform {

const TypeInfo& Lifetime::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Lifetime>("Lifetime", &Component::StaticType())
          .Field<&Lifetime::seconds>("seconds")
          .Op<&Lifetime::Expire>("Expire")
          .Build();
  return info;
}

// Destroy only queues the object, so this component stays valid until the call returns.
void Lifetime::Expire() { Runtime::Current().scene().Destroy(gameObject()); }

} // namespace platform
