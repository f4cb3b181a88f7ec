#pragma once
// Private to its folder: only the sources beside it include it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class Raster;
class Resources;
struct TurnedRaster;

/// How a sprite is baked into a texture besides its size.
struct TextureLook {
  bool flipX = false; ///< mirrored left-right
  bool flipY = false; ///< mirrored top-bottom
  bool grey = false;  ///< desaturated (the grey UI material)

  auto operator<=>(const TextureLook&) const = default;
};

/// Sprite files by resource path, read from disk once, and textures of them baked at the exact
/// pixel size they are drawn at (SVG is rasterised at that size, so art stays sharp at any scale).
/// Textures unused for a while are dropped when the cache grows.
class TextureCache {
public:
  /// The largest side, in pixels, art is drawn at or rasterised to (a 20000 px SVG took 5.7 GB).
  static constexpr int kMaxSide = 8192;

  TextureCache(SDL_Renderer* renderer, Resources& resources);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The sprite's own size in pixels; false (logged once per path) when it cannot be loaded.
  bool NativeSize(const std::string& path, int& width, int& height);
  /// The sprite baked at width × height pixels, or null when it cannot be loaded.
  SDL_Texture* Get(const std::string& path, int width, int height, TextureLook look = {});
  /// The pixels of the same texture with their runs, for the painter's own drawing.
  const Raster* Pixels(const std::string& path, int width, int height, TextureLook look = {});
  /// The pixels baked at the size, or else at the nearest size within an eighth of it, baked at
  /// the size only when none is near: art that grows or shrinks on the screen is stretched from
  /// a bake near its size rather than rasterised anew each frame. Null as for `Pixels`.
  const Raster* NearPixels(const std::string& path, int width, int height, TextureLook look = {});
  /// The same pixels turned `degrees` about the pivot (whole pixels from the top-left); a turn
  /// is kept while it is drawn every frame, so still sprites turn once and spinning ones per frame.
  const TurnedRaster* Turned(
      const std::string& path, int width, int height, TextureLook look, int pivotX, int pivotY, float degrees);
  /// Notes the sprite at width × height for `BakeWanted`, unless it is baked already.
  void Want(const std::string& path, int width, int height, TextureLook look = {});
  /// Bakes every wanted sprite, several at once on worker threads (rasterising SVG is most of
  /// what a first frame costs); errors are reported as by `Pixels`.
  void BakeWanted();
  /// A white anti-aliased disc of the given diameter in pixels.
  SDL_Texture* Disc(int diameter);
  /// The same disc's pixels, for the painter's own drawing.
  const Raster* DiscPixels(int diameter);
  /// Forgets textures that were not used recently; called once per frame.
  void EndFrame();

private:
  struct Source;
  struct Baked {
    SDL_Texture* texture = nullptr; ///< made at first use: the frame is drawn from the raster
    std::unique_ptr<Raster> raster;
    std::uint64_t lastUsed = 0;
  };
  struct Turn {
    std::unique_ptr<TurnedRaster> turned;
    std::uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, TextureLook>;
  using TurnKey = std::tuple<Key, int, int, float>;

  Source* Load(const std::string& path);
  static SDL_Surface* Bake(Source& source, int width, int height);
  Baked* Find(const std::string& path, int width, int height, TextureLook look);
  /// Whether the size may be baked; logs when it may not.
  static bool Allowed(const std::string& path, int width, int height);
  /// Keeps a finished bake; null (logged, the source marked broken) when it failed.
  Baked* Keep(const Key& key, Source& source, SDL_Surface* raster);
  /// Applies the look; the raster keeps the surface.
  Baked Upload(SDL_Surface* surface, TextureLook look);
  Baked* FindDisc(int diameter);
  /// The renderer's texture of the baked pixels, made once; null when it cannot be made.
  SDL_Texture* TextureOf(Baked& baked);

  SDL_Renderer* renderer_;
  Resources& resources_;
  std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;
  std::map<Key, Baked, std::less<>> baked_; ///< looked up without copying the path
  std::map<TurnKey, Turn> turns_;
  std::vector<Key> wanted_;
  std::uint64_t frame_ = 0;
};

} // namespace platform
