/*
 * Leaves the type registry as it is, adding nothing.
 */
#include "app/TypeListing.h"

#include "platform/reflect/TypeRegistry.h"

void GameTypes::Register(platform::TypeRegistry& /*types*/) {}
