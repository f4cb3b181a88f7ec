/*
 * Reads a text file of sound definitions and writes one mono-rate WAV per sound into a folder. The
 * whole file is parsed before the folder is made, so a bad line leaves no output behind. Exit
 * codes are 2 for wrong usage and 1 for a failed read, parse or write.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SoundParser.h"
#include "SoundRenderer.h"
#include "WavWriter.h"

namespace {

constexpr std::uint32_t kSampleRate = 22050;

int Usage() {
  std::fprintf(stderr, "usage: soundgen <sounds.txt> <output folder>\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
    return 1;
  }
  soundgen::SoundParser parser;
  if (!parser.Parse(in)) {
    std::fprintf(stderr, "%s:%d: %s\n", argv[1], parser.line(), parser.error().c_str());
    return 1;
  }
  const std::filesystem::path folder(argv[2]);
  std::error_code error;
  // This overload reports through `error` instead of throwing; an existing folder is no error.
  std::filesystem::create_directories(folder, error);
  const soundgen::SoundRenderer renderer(kSampleRate);
  const soundgen::WavWriter writer(kSampleRate);
  for (const soundgen::SoundDef& sound : parser.sounds()) {
    const auto samples = renderer.Render(sound);
    const std::string path = (folder / (sound.name + ".wav")).string();
    // Stops at the first failure; files written before it stay.
    if (!writer.Write(path, samples)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    // The length is samples over rate: 11025 samples print as 0.500 s.
    std::printf("%-14s %6.3f s\n", sound.name.c_str(), static_cast<double>(samples.size()) / kSampleRate);
  }
  return 0;
}
