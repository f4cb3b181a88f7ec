#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/DrawableGrid.h"
#include "platform/render/Picture.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Service.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class BandPool;
class Camera;
class DrawList;
class Drawable;
class FontCache;
class GameObject;
class Overlay;
class Painter;
class Runtime;
class TextureCache;

/// Draws the world through the enabled cameras and the overlays over it, once per frame.
/// The picture is drawn in software into a frame surface, in bands on several threads, the same
/// with a window or headless (where it can, straight into the window's surface), so screenshots
/// match what a player sees.
class Renderer final : public Service {
public:
  explicit Renderer(Runtime& runtime);
  ~Renderer() override;

  /// The renderer of the current runtime, or null.
  static Renderer* Find();

  void Render() override;
  /// Bakes now, without drawing, the art of everything the cameras could show and of the
  /// overlays, so that the next drawn frame finds it ready (called behind a loading cover);
  /// `alsoBake` adds what is not shown yet, with the bake-only painter.
  void Prepare(const std::function<void(Painter&)>& alsoBake = {});
  /// Draws the current state and writes it as a PNG; false (logged) on failure.
  bool CaptureScreen(const std::string& pngFile);
  /// Draws only `camera`'s view into a width × height PNG; false (logged) on failure.
  bool RenderCameraToFile(const Camera& camera, const std::string& pngFile, int width, int height);
  /// Draws only `camera`'s view into a width × height picture; none (logged) on failure.
  std::optional<Picture> RenderCameraToImage(const Camera& camera, int width, int height);
  /// The last drawn frame's pixels in a rectangle (screen pixels, origin bottom-left) as a
  /// 24-bit RGB picture; none (logged) when nothing was drawn or the rectangle leaves the screen.
  std::optional<Picture> ReadScreen(int x, int y, int width, int height) const;
  /// Writes the last drawn frame, whole, as a 24-bit RGB PNG; false (logged) on failure.
  bool SaveDrawnScreen(const std::string& pngFile) const;
  /// The colour of a pixel of the last drawn frame; screen pixels, origin bottom-left.
  Color ReadPixel(int x, int y) const;
  /// A sprite's own size in pixels; false (logged once) when it cannot be loaded.
  bool NativeSize(const std::string& sprite, int& width, int& height);
  const SortingLayers& sortingLayers() const { return sortingLayers_; }
  /// The TrueType file every text is drawn with.
  const std::string& fontFile() const { return fontFile_; }
  bool hasWindow() const { return window_ != nullptr; }

  void Add(Drawable& d);
  void Remove(Drawable& d);
  void Add(Overlay& o) { overlays_.push_back(&o); }
  void Remove(Overlay& o);
  /// The window (null when headless) and the renderer the frame is drawn with, for a debug
  /// overlay that draws through SDL itself.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdlRenderer() {
    EnsureTarget();
    return sdl_;
  }

private:
  void EnsureTarget();
  void DestroyTarget();
  /// The window's surface when the frame can be drawn on it as it is; null otherwise.
  SDL_Surface* WindowFrame() const;
  void DrawFrame();
  /// `culled`: only what the camera's view holds.
  void DrawWorld(Painter& painter, const Camera& camera, bool culled = true);
  /// The drawables that may be in `visible`: those filed near it and those not filed.
  std::vector<Drawable*> Asked(const Rect& visible);
  /// Takes the filed drawables of a moved tree out of the grid, to be asked and filed anew.
  void Loosen(GameObject& tree);
  /// Files `d` under the bounds it has now, if it is filed by place at all.
  void File(Drawable& d, bool hasBounds, const Rect& bounds);
  void Present();

  Runtime& runtime_;
  SortingLayers sortingLayers_;
  std::string fontFile_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* frame_ = nullptr;
  bool ownsFrame_ = true; ///< false when `frame_` is the window's own surface
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<BandPool> bands_;
  std::unique_ptr<DrawList> draws_;
  std::vector<Drawable*> drawables_;
  DrawableGrid grid_;            ///< where the sprites that follow their transform lie
  std::vector<Drawable*> loose_; ///< asked every frame: not filed yet, or not filed by place
  std::uint64_t asks_ = 0;       ///< culled passes so far
  std::vector<Overlay*> overlays_;
  bool drawn_ = false; ///< a frame was drawn by Render
};

} // namespace platform
