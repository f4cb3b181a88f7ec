/*
 * Lets level script change one configured physics body. Each operation looks the body up when
 * called, since the reference may be empty or its body gone, and logs an error and does nothing if
 * there is none.
 */
#include "scripting/EventSetRigidbody.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventSetRigidbody::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventSetRigidbody>("EventSetRigidbody", &Component::StaticType())
          .Field<&EventSetRigidbody::m_rigidbody2D>("m_rigidbody2D")
          .Field<&EventSetRigidbody::velocityV2>("velocityV2")
          .Op<&EventSetRigidbody::SetIsKinematic>("SetIsKinematic")
          .Op<&EventSetRigidbody::FreezeRotation>("FreezeRotation")
          .Op<&EventSetRigidbody::FreezePosX>("FreezePosX")
          .Op<&EventSetRigidbody::SetVelocity>("SetVelocity")
          .Build();
  return info;
}

// Shared lookup of the operations below except SetIsKinematic, which logs a message of its own.
// `op` names the caller in the log, and a null result tells that caller to do nothing.
platform::Rigidbody2D* EventSetRigidbody::Body(const char* op) {
  platform::Rigidbody2D* body = m_rigidbody2D.Get();
  if (!body)
    platform::Log::Error("EventSetRigidbody on " + gameObject()->name() + ": " + op + " without m_rigidbody2D");
  return body;
}

void EventSetRigidbody::SetIsKinematic(bool enable) {
  platform::Rigidbody2D* body = m_rigidbody2D.Get();
  if (!body) {
    platform::Log::Error("rigidbody2D is null");
    return;
  }
  body->SetIsKinematic(enable);
}

void EventSetRigidbody::FreezeRotation(bool freeze) {
  if (platform::Rigidbody2D* body = Body("FreezeRotation")) body->SetFreezeRotation(freeze);
}

// Sets the constraints as a whole, so order matters: called after FreezeRotation(true), it lets
// the body turn again.
void EventSetRigidbody::FreezePosX() {
  if (platform::Rigidbody2D* body = Body("FreezePosX"))
    body->SetConstraints(platform::RigidbodyConstraints2D::FreezePositionX);
}

void EventSetRigidbody::SetVelocity() {
  // Replaces the body's velocity; repeated calls do not add up.
  if (platform::Rigidbody2D* body = Body("SetVelocity")) body->SetVelocity(velocityV2);
}
