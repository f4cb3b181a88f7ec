/*
 * Walks the body's contact edges and wakes the body at each other end.
 */
#include "platform/physics/ContactWake.h"

#include <box2d/box2d.h>

namespace platform {

void ContactWake::WakeTouching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

} // namespace platform
