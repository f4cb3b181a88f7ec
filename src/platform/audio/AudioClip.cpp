/*
 * Stores a clip's path, length and handle; constructing one loads no sound.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace platform {

AudioClip::AudioClip(std::string path, float length, int handle)
    : path_(std::move(path)), length_(length), handle_(handle) {}

} // namespace platform
