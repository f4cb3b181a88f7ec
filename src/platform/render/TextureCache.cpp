/*
 * Turns sprite files into pixels at the size they are drawn, and keeps the results. A request
 * looks in baked_ by path, size and look; on a miss the file is loaded once into sources_,
 * rasterised or scaled, mirrored and greyed, then stored as a raster, from which a renderer
 * texture is made only when asked for. Sizes known early can be queued with Want and baked
 * together by BakeWanted. Lookups stamp entries with frame_, which EndFrame advances to find idle
 * ones, so pointers handed out should not be held past it.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/data/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/ArgbSurface.h"
#include "platform/render/Raster.h"
#include "platform/render/SvgArt.h"

namespace platform {
namespace {

constexpr std::size_t kKeepBaked = 768;      // textures kept before idle ones are dropped
constexpr std::uint64_t kIdleFrames = 90;    // frames a texture may stay unused once over the limit
// A turn used in frame N survives the EndFrame that closes N (difference 1) and goes at the next
// one (difference 2) unless used again.
constexpr std::uint64_t kIdleTurnFrames = 1; // turns of spinning sprites are not seen again

void Mirror(SDL_Surface* s, bool flipX, bool flipY) {
  auto* px = static_cast<Uint32*>(s->pixels);
  int stride = s->pitch / 4;
  if (flipX)
    for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
  // Only the upper half is walked, each row trading places with its mirror: of 5 rows, 0 swaps
  // with 4 and 1 with 3, and row 2 stays. Going further would swap them back.
  if (flipY)
    for (int y = 0; y < s->h / 2; ++y)
      std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

void Desaturate(SDL_Surface* s) {
  auto* px = static_cast<Uint32*>(s->pixels);
  int stride = s->pitch / 4;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint32& p = px[y * stride + x];
      Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // The weights add up to 256, so white stays 255 and the result fits a byte; pure red gives
      // 255 * 77 >> 8 = 76.
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
}

} // namespace

/// One sprite file: the bytes of an SVG (rasterised per size) or the decoded picture.
struct TextureCache::Source {
  // Stays false until loading has succeeded and goes back to false when a bake fails; Load then
  // answers null without reading the file again.
  bool ok = false;
  bool svg = false;
  std::string bytes;
  SDL_Surface* picture = nullptr;
  int width = 0;
  int height = 0;
  ~Source() { SDL_FreeSurface(picture); }
};

namespace {
/// A number attribute of the <svg> element ("640", "640px"); 0 when absent or not a number.
double SvgAttribute(std::string_view svg, std::string_view name) {
  return std::atof(SvgArt::Attribute(svg, name).c_str());
}

/// The size in whole pixels the SVG reader gives a picture whose width and height are plain
/// pixels ("640", "640px"), read without rasterising it; 0 when they are not.
int SvgPixels(std::string_view svg, std::string_view name) {
  std::string text = SvgArt::Attribute(svg, name);
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The text must start with a positive number and end there or in "px": "12.5px" becomes 13,
  // while "50%" or "10em" gives 0.
  if (end == text.c_str() || !(std::string_view(end).empty() || std::string_view(end) == "px") || !(v > 0)) return 0;
  return static_cast<int>(std::ceil(v));
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resources& resources) : renderer_(renderer), resources_(resources) {}

TextureCache::~TextureCache() {
  // Baked does not free its texture itself, so it is done here; the renderer must still exist at
  // this point.
  for (auto& [key, baked] : baked_)
    if (baked.texture) SDL_DestroyTexture(baked.texture);
}

TextureCache::Source* TextureCache::Load(const std::string& path) {
  if (auto it = sources_.find(path); it != sources_.end()) return it->second->ok ? it->second.get() : nullptr;
  auto source = std::make_unique<Source>();
  Source& s = *source;
  // Stored before anything can fail, so a missing or broken file leaves an entry with ok false and
  // is neither read nor logged here a second time.
  sources_[path] = std::move(source);
  Result<std::string> file = resources_.Resolve(path, ".svg");
  s.svg = file.ok();
  if (!s.svg) file = resources_.Resolve(path, ".png");
  if (!file.ok()) {
    Log::Error("sprite \"" + path + "\": no .svg or .png in " + resources_.dataDir());
    return nullptr;
  }
  std::ifstream in(file.value, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  s.bytes = bytes.str();
  if (s.svg) {
    double w = SvgAttribute(s.bytes, "width"), h = SvgAttribute(s.bytes, "height");
    if (w > kMaxSide || h > kMaxSide) {
      Log::Error(
          "sprite \"" + file.value + "\": drawn at " + std::to_string(static_cast<long>(w)) + " x " +
          std::to_string(static_cast<long>(h)) + " px, more than art may be (" + std::to_string(kMaxSide) + " a side)");
      return nullptr;
    }
  }
  // Both sides must be plain pixels; otherwise the drawing is rasterised once below just to learn
  // its size, and a width already stored is overwritten.
  if (s.svg && (s.width = SvgPixels(s.bytes, "width")) > 0 && (s.height = SvgPixels(s.bytes, "height")) > 0) {
    // Rasterising only to learn the size was a fifth of a level's first frame.
    s.ok = true;
    return &s;
  }
  // The stream reads straight from s.bytes, which must stay unchanged until decoding ends; the
  // final 1 has the reader close the stream.
  SDL_Surface* native =
      ArgbSurface::From(IMG_Load_RW(SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size())), 1));
  if (!native) {
    Log::Error("sprite \"" + file.value + "\": " + IMG_GetError());
    return nullptr;
  }
  s.width = native->w;
  s.height = native->h;
  if (s.svg) {
    SDL_FreeSurface(native);
  } else {
    s.picture = native;
    s.bytes.clear();
  }
  s.ok = true;
  return &s;
}

bool TextureCache::NativeSize(const std::string& path, int& width, int& height) {
  Source* s = Load(path);
  if (!s) return false;
  width = s->width;
  height = s->height;
  return true;
}

// Touches nothing but the source, which lets BakeWanted call it from several threads for drawings.
SDL_Surface* TextureCache::Bake(Source& s, int width, int height) {
  if (s.svg) return SvgArt::Rasterise(s.bytes, width, height);
  // A copy is resized, so the source picture stays as decoded for other sizes and looks.
  return ArgbSurface::Exact(SDL_ConvertSurface(s.picture, s.picture->format, 0), width, height);
}

TextureCache::Baked TextureCache::Upload(SDL_Surface* surface, TextureLook look) {
  if (!surface) return {};
  Mirror(surface, look.flipX, look.flipY);
  if (look.grey) Desaturate(surface);
  return {nullptr, std::make_unique<Raster>(surface), frame_};
}

SDL_Texture* TextureCache::TextureOf(Baked& baked) {
  // An entry without pixels answers null. If the texture cannot be made the field stays null, and
  // the next call tries again.
  if (baked.texture || !baked.raster) return baked.texture;
  baked.texture = SDL_CreateTextureFromSurface(renderer_, baked.raster->surface());
  if (baked.texture) SDL_SetTextureBlendMode(baked.texture, SDL_BLENDMODE_BLEND);
  return baked.texture;
}

bool TextureCache::Allowed(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (width <= kMaxSide && height <= kMaxSide) return true;
  // Drawing something this large on screen means the size is wrong, and its pixels would not fit.
  Log::Error("sprite \"" + path + "\": " + std::to_string(width) + " x " + std::to_string(height) +
             " px is more than a picture may be (" + std::to_string(kMaxSide) + " a side)");
  return false;
}

TextureCache::Baked* TextureCache::Keep(const Key& key, Source& source, SDL_Surface* raster) {
  if (!raster) {
    source.ok = false; // reported once, then drawn as missing art
    Log::Error("sprite \"" + std::get<0>(key) + "\" at " + std::to_string(std::get<1>(key)) + " x " +
               std::to_string(std::get<2>(key)) + " px: " + SDL_GetError());
    return nullptr;
  }
  // A map's entries do not move when others are added, so the returned pointer holds until this
  // entry is erased.
  return &(baked_[key] = Upload(raster, std::get<3>(key)));
}

TextureCache::Baked* TextureCache::Find(const std::string& path, int width, int height, TextureLook look) {
  if (!Allowed(path, width, height)) return nullptr;
  if (auto it = baked_.find(std::tie(path, width, height, look)); it != baked_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  Source* s = Load(path);
  if (!s) return nullptr;
  return Keep(Key{path, width, height, look}, *s, Bake(*s, width, height));
}

void TextureCache::Want(const std::string& path, int width, int height, TextureLook look) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return; // reported when drawn
  if (auto it = baked_.find(std::tie(path, width, height, look)); it != baked_.end()) {
    it->second.lastUsed = frame_;
    return;
  }
  wanted_.emplace_back(path, width, height, look);
}

void TextureCache::BakeWanted() {
  // Sorting brings equal keys together so that unique can drop repeats: a sprite wanted five times
  // is baked once.
  std::sort(wanted_.begin(), wanted_.end());
  wanted_.erase(std::unique(wanted_.begin(), wanted_.end()), wanted_.end());
  struct Job {
    const Key* key;
    Source* source;
    SDL_Surface* raster = nullptr;
  };
  std::vector<Job> jobs;
  // Files are loaded here, one by one, because Load changes sources_ without a lock; a sprite that
  // cannot be loaded gets no job.
  for (const Key& key : wanted_)
    if (Source* s = Load(std::get<0>(key))) jobs.push_back({&key, s});
  auto bake = [](Job& job) { job.raster = Bake(*job.source, std::get<1>(*job.key), std::get<2>(*job.key)); };
  // Rasterising an SVG reads only its bytes, so those run side by side; copying a decoded
  // picture maps its surface, so those stay on this thread.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // Each fetch of next hands out a different index, so no two threads write the same job;
    // pictures skipped here are baked after the join.
    for (std::size_t i; (i = next++) < jobs.size();)
      if (jobs[i].source->svg) bake(jobs[i]);
  };
  // hardware_concurrency may answer 0, hence the 1. This thread is one of the workers: 5 jobs on 8
  // cores start 4 extra threads, and no jobs start none.
  std::size_t workers = std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  for (Job& job : jobs) {
    if (!job.source->svg) bake(job);
    Keep(*job.key, *job.source, job.raster);
  }
  wanted_.clear();
}

SDL_Texture* TextureCache::Get(const std::string& path, int width, int height, TextureLook look) {
  Baked* b = Find(path, width, height, look);
  return b ? TextureOf(*b) : nullptr;
}

const Raster* TextureCache::Pixels(const std::string& path, int width, int height, TextureLook look) {
  Baked* b = Find(path, width, height, look);
  return b ? b->raster.get() : nullptr;
}

const Raster* TextureCache::NearPixels(const std::string& path, int width, int height, TextureLook look) {
  // An eighth, but at least one pixel: for 100 wanted, 88 to 112 will do; for 5, 4 to 6.
  auto near = [](int have, int want) { return std::abs(have - want) <= std::max(1, want / 8); };
  Baked* best = nullptr;
  int bestOff = 0;
  // Sizes of 0 and the default look sort before the real keys of this path, so the walk begins at
  // its first entry and ends where the path changes.
  std::tuple<const std::string&, int, int, TextureLook> first{path, 0, 0, TextureLook{}};
  for (auto it = baked_.lower_bound(first); it != baked_.end() && std::get<0>(it->first) == path; ++it) {
    auto [w, h, itsLook] = std::tuple{std::get<1>(it->first), std::get<2>(it->first), std::get<3>(it->first)};
    int off = std::abs(w - width) + std::abs(h - height);
    if (itsLook != look || !near(w, width) || !near(h, height) || (best && off >= bestOff)) continue;
    best = &it->second;
    bestOff = off;
  }
  if (!best) return Pixels(path, width, height, look);
  best->lastUsed = frame_;
  return best->raster.get();
}

const TurnedRaster* TextureCache::Turned(
    const std::string& path, int width, int height, TextureLook look, int pivotX, int pivotY, float degrees) {
  TurnKey key{Key{path, width, height, look}, pivotX, pivotY, degrees};
  if (auto it = turns_.find(key); it != turns_.end()) {
    it->second.lastUsed = frame_;
    return it->second.turned.get();
  }
  // A bake a pixel off turns as well as one of the exact size: spinning art that moves is not
  // rasterised again for every size it rounds to.
  const Raster* upright = NearPixels(path, width, height, look);
  if (!upright) return nullptr;
  auto turned = std::make_unique<TurnedRaster>(upright->Turned(pivotX, pivotY, degrees));
  if (!turned->raster) return nullptr;
  return (turns_[key] = {std::move(turned), frame_}).turned.get();
}

SDL_Texture* TextureCache::Disc(int diameter) {
  Baked* b = FindDisc(diameter);
  return b ? TextureOf(*b) : nullptr;
}

const Raster* TextureCache::DiscPixels(int diameter) {
  Baked* b = FindDisc(diameter);
  return b ? b->raster.get() : nullptr;
}

TextureCache::Baked* TextureCache::FindDisc(int diameter) {
  if (diameter <= 0) return nullptr;
  // Discs share baked_ with the sprites under a made-up path, so they age and are freed in the
  // same way.
  Key key{"#disc", diameter, diameter, {}};
  if (auto it = baked_.find(key); it != baked_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  float r = diameter / 2.0f;
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Coverage falls from 1 to 0 across one pixel at the rim. For diameter 4 the centre of the
      // corner pixel lies 2.12 out against a radius of 2, so it covers 0.38 and gets alpha 96.
      float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(cover * 255) << 24) | 0xFFFFFFu;
    }
  return &(baked_[key] = Upload(s, {}));
}

void TextureCache::EndFrame() {
  ++frame_;
  // Turns are dropped at every frame end, whatever their number, while bakes wait for the limit.
  std::erase_if(turns_, [&](const auto& t) { return frame_ - t.second.lastUsed > kIdleTurnFrames; });
  if (baked_.size() <= kKeepBaked) return;
  for (auto it = baked_.begin(); it != baked_.end();) {
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = baked_.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace platform
