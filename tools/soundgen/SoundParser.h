#pragma once
#include <initializer_list>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "SoundDef.h"

namespace soundgen {

/// Reads the sound text format (see README.md) into sound definitions.
class SoundParser {
public:
  /// False on the first bad line; `error()` and `line()` then describe it.
  bool Parse(std::istream& in);

  const std::vector<SoundDef>& sounds() const { return sounds_; }
  const std::string& error() const { return error_; }
  /// Line number (from 1) of the last line read.
  int line() const { return line_; }

private:
  using Words = std::vector<std::string_view>;

  bool ParseLine(const Words& words);
  bool StartSound(const Words& words);
  bool StartVoice(const Words& words);
  bool SoundKey(const Words& words, bool& handled);
  bool VoiceKey(const Words& words);
  bool FinishSound();
  bool Numbers(const Words& words, std::size_t min, std::size_t max, std::vector<double>& out);
  bool Fail(std::initializer_list<std::string_view> parts);

  std::vector<SoundDef> sounds_;
  std::string error_;
  int line_ = 0;
};

} // namespace soundgen
