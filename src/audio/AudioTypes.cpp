/*
 * Makes SoundManager known to the type registry, so it can be found by name.
 */
#include "audio/AudioTypes.h"

#include "audio/SoundManager.h"
#include "platform/reflect/TypeRegistry.h"

void AudioTypes::Register(platform::TypeRegistry& types) { types.Add<SoundManager>(); }
