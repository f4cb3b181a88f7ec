#include "platform/runtime/ServiceFactory.h"

#include "platform/runtime/Runtime.h"

namespace platform {

void ServiceFactory::AddServices(Runtime& /*runtime*/) {}

} // namespace platform
