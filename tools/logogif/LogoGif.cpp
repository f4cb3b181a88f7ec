// Draws the Trickfall logo sting from the game's SVG art and writes it as a GIF that plays once.
//   logogif OUT.gif ART_DIR [--font FILE] [--preview DIR]
// With --preview, every frame is also written as DIR/frame_NN.png as the GIF shows it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "GifWriter.h"
#include "LogoSting.h"
#include "Palette.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kPaletteColors = 255; // one index stays transparent

struct Options {
  std::string out, artDir, font = kDefaultFont, preview;
};

bool Parse(int argc, char** argv, Options& o) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--font" || a == "--preview") && i + 1 < argc) (a == "--font" ? o.font : o.preview) = argv[++i];
    else positional.push_back(a);
  }
  if (positional.size() != 2) return false;
  o.out = positional[0];
  o.artDir = positional[1];
  return true;
}

/// Delays in hundredths that add up to the exact frame rate over the clip (7, 7, 6, … at 15 fps).
int DelayCs(int frame) { return (frame + 1) * 100 / LogoSting::kFps - frame * 100 / LogoSting::kFps; }

void SavePreview(const Picture& shown, const std::string& dir, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%02d.png", frame);
  SDL_Surface* s = shown.ToSurface();
  if (IMG_SavePNG(s, (dir + name).c_str()) != 0)
    std::fprintf(stderr, "logogif: %s%s: %s\n", dir.c_str(), name, IMG_GetError());
  SDL_FreeSurface(s);
}

} // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fputs("usage: logogif OUT.gif ART_DIR [--font FILE] [--preview DIR]\n", stderr);
    return 2;
  }
  LogoSting sting(o.artDir, o.font);
  std::vector<Picture> frames;
  for (int i = 0; i < LogoSting::kFrames; ++i) frames.push_back(sting.Frame(static_cast<double>(i) / LogoSting::kFps));
  Palette palette = Palette::Build(frames, kPaletteColors);
  GifWriter gif(LogoSting::kWidth, LogoSting::kHeight, palette.colors());
  for (int i = 0; i < LogoSting::kFrames; ++i) {
    std::vector<std::uint8_t> indices;
    for (std::uint32_t p : frames[static_cast<size_t>(i)].pixels()) indices.push_back(palette.IndexOf(p));
    gif.AddFrame(indices, DelayCs(i));
    if (o.preview.empty()) continue;
    std::vector<std::uint32_t> colors;
    for (std::uint8_t k : indices) colors.push_back(0xFF000000u | palette.colors()[k]);
    SavePreview(Picture(LogoSting::kWidth, LogoSting::kHeight, std::move(colors)), o.preview, i);
  }
  if (!gif.Save(o.out)) {
    std::fprintf(stderr, "logogif: %s: cannot be written\n", o.out.c_str());
    return 1;
  }
  std::printf(
      "%s: %d frames, %d colours, %zu bytes\n", o.out.c_str(), LogoSting::kFrames,
      static_cast<int>(palette.colors().size()), gif.size());
  return 0;
}
