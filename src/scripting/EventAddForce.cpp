/*
 * Pushes the body that Start looked up with the configured force, each time AddForce is called.
 */
#include "scripting/EventAddForce.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventAddForce::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAddForce>("EventAddForce", &Component::StaticType())
          .Field<&EventAddForce::force>("force")
          .Op<&EventAddForce::AddForce>("AddForce")
          .Build();
  return info;
}

void EventAddForce::AddForce() {
  platform::Rigidbody2D* body = rigidbody2D.Get();
  // An object without a body, or a call made before Start, ends here with a log line.
  if (!body) {
    platform::Log::Error("EventAddForce on " + gameObject()->name() + ": the object has no Rigidbody2D");
    return;
  }
  body->AddForce(force, platform::ForceMode2D::Force);
}
