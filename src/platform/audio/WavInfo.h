#pragma once
#include <string>

#include "platform/data/Result.h"

namespace platform {

/// What a WAV file's header says about its samples.
struct WavInfo {
  int sampleRate = 0;    ///< frames per second
  int channels = 0;      ///< interleaved channels per frame
  int bitsPerSample = 0; ///< bits of one sample of one channel
  long dataBytes = 0;    ///< size of the sample data

  /// Duration of the sample data in seconds.
  float length() const;
  /// Reads the RIFF header of `file` (sample data is not read).
  static Result<WavInfo> Read(const std::string& file);
};

} // namespace platform
