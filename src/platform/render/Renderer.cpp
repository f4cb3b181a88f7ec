/*
 * Turns registered drawables and overlays into pixels on one software frame surface, then shows
 * that surface in the window or reads it back as pictures. EnsureTarget must run before any
 * drawing, because it builds the surface, the SDL renderer and the caches on demand and rebuilds
 * them together when the screen size changes. A culled camera pass takes its candidates from a
 * spatial grid and a list of unfiled drawables, files them under their present bounds, drops what
 * is out of view, then sorts and draws the rest. Drawables and overlays are held as plain
 * pointers, so they have to be removed before they die.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <tuple>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/BandPool.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/FontCache.h"
#include "platform/render/Overlay.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// One visible drawable with its sort key. Layer decides first, then order within the layer, then
// creation, so sprites that share layer and order do not swap places between frames.
struct Queued {
  int layer;
  int order;
  std::uint64_t creation;
  Drawable* drawable;
  bool operator<(const Queued& o) const {
    return std::tie(layer, order, creation) < std::tie(o.layer, o.order, o.creation);
  }
};

WorldView ViewOf(const Camera& camera, int width, int height) {
  WorldView v;
  v.center = camera.gameObject()->position().xy();
  // orthographicSize is half the view's height in world units: 750 pixels at size 5 give 75 pixels
  // per unit. The floor of 1e-4 keeps a zero or negative size from dividing by zero or flipping
  // the picture.
  v.pixelsPerUnit = height / (2 * std::max(camera.orthographicSize, 1e-4f));
  v.width = width;
  v.height = height;
  return v;
}

/// Threads besides the frame's own that draw bands of it: a few, since past that the memory
/// bus, not the cores, sets the pace.
int BandThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) - 1; }

// Lower depth comes first and is therefore drawn over by higher depth. Cameras of equal depth keep
// the order allCameras gives them.
std::vector<Camera*> CamerasByDepth() {
  std::vector<Camera*> cams = Camera::allCameras();
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

} // namespace

Renderer::Renderer(Runtime& runtime) : runtime_(runtime) {
#if defined(__GLIBC__)
  // Art is baked on several threads, and glibc gave each its own heap: their holes held about
  // 7 MB. The threads allocate seldom, so one heap costs them nothing.
  mallopt(M_ARENA_MAX, 1);
#endif
  const RuntimeOptions& o = runtime.options();
  bool windowed = !o.headless && o.window;
  // SDL picks its video driver during initialisation, so the hint has to be set before
  // SDL_InitSubSystem.
  if (!windowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Log::Error(std::string("video: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  Screen::SetSize(o.screenWidth, o.screenHeight);
  if (windowed) {
    // The picture is drawn in software; a GL-backed window surface only loads Mesa (~55 MB
    // resident) to copy it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(
        "Trickfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.screenWidth, o.screenHeight,
        SDL_WINDOW_RESIZABLE);
    if (!window_) Log::Error(std::string("window: ") + SDL_GetError());
  }
  // A failed load is only logged: the layer list then still holds "Default", and unknown names are
  // drawn there.
  if (std::string err = sortingLayers_.Load(o.dataDir + "/Config/SortingLayers.json"); !err.empty()) Log::Error(err);
  Result<std::string> font = runtime.resources().Resolve("Fonts/Default", ".ttf");
  fontFile_ = font.ok() ? font.value : FontCache::SystemFont();
}

Renderer::~Renderer() {
  // The target goes before the window, since frame_ may be the window's own surface, which SDL
  // frees with the window.
  DestroyTarget();
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer* Renderer::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Renderer>() : nullptr; }

void Renderer::Remove(Overlay& o) { std::erase(overlays_, &o); }

// Releases in reverse order of building: the draw list refers to the frame and the caches to the
// SDL renderer, so they go first. Pointers are nulled because EnsureTarget and the read methods
// test frame_. The band pool stays, as its threads do not depend on the frame's size.
void Renderer::DestroyTarget() {
  draws_.reset();
  fonts_.reset();
  textures_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (frame_ && ownsFrame_) SDL_FreeSurface(frame_);
  sdl_ = nullptr;
  frame_ = nullptr;
}

SDL_Surface* Renderer::WindowFrame() const {
  if (!window_) return nullptr;
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  // Right after a resize the surface may not match the screen size; null makes EnsureTarget fall
  // back to a surface of its own.
  if (!s || s->w != Screen::width() || s->h != Screen::height()) return nullptr;
  // Our rasteriser writes 0xAARRGGBB words; a window of 32-bit xRGB pixels takes them as they are.
  Uint32 f = s->format->format;
  return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 ? s : nullptr;
}

void Renderer::EnsureTarget() {
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The window's real size wins over the size set earlier, which is how a resize by the user
    // reaches Screen.
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
  }
  if (frame_ && frame_->w == Screen::width() && frame_->h == Screen::height()) return;
  // Baked textures belong to the software renderer of one surface, and their sizes follow the
  // screen's, so a new size starts them afresh. Torn down first: asking the window for its
  // new surface frees the old one.
  DestroyTarget();
  // A window's own surface is drawn on directly: a second frame and a copy of it each frame
  // cost 4 MB and a millisecond at 1334 x 750.
  frame_ = WindowFrame();
  ownsFrame_ = !frame_;
  if (!frame_)
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_ARGB8888);
  sdl_ = SDL_CreateSoftwareRenderer(frame_);
  textures_ = std::make_unique<TextureCache>(sdl_, runtime_.resources());
  fonts_ = std::make_unique<FontCache>(sdl_, fontFile_);
  if (!bands_) bands_ = std::make_unique<BandPool>(BandThreads());
  draws_ = std::make_unique<DrawList>(*frame_, *bands_);
}

// A new drawable starts loose, because its bounds are unknown until a culled pass asks for them.
void Renderer::Add(Drawable& d) {
  drawables_.push_back(&d);
  loose_.push_back(&d);
}

void Renderer::Remove(Drawable& d) {
  std::erase(drawables_, &d);
  std::erase(loose_, &d);
  grid_.Erase(d);
}

// Only drawables found in the grid are moved to loose_; the others are there already and would be
// listed, and drawn, twice. Children are visited too, since a parent's move carries them along.
void Renderer::Loosen(GameObject& tree) {
  for (int i = 0; i < tree.componentCount(); ++i)
    if (auto* d = dynamic_cast<Drawable*>(tree.GetComponentAt(i)); d && grid_.Contains(*d)) {
      grid_.Erase(*d);
      loose_.push_back(d);
    }
  for (int i = 0; i < tree.childCount(); ++i) Loosen(*tree.GetChild(i));
}

// Returns a copy, so File may append to loose_ while DrawWorld walks the result. The searched area
// is three views wide and high: a 10 x 6 view at (0, 0) searches from (-10, -6) to (20, 12).
std::vector<Drawable*> Renderer::Asked(const Rect& visible) {
  // Moved trees leave the grid before it is searched, or their sprites would be looked up where
  // they used to be.
  for (GameObject* moved : GameObject::TakeMoved()) Loosen(*moved);
  // Now and then every drawable, so art changed in place beyond what the margin below allows
  // is seen within a second all the same.
  constexpr int kAskAllEvery = 30;
  if (++asks_ % kAskAllEvery == 0) return drawables_;
  // A view around the view: art changed in place far off is filed anew once it comes this near.
  Rect near{visible.x - visible.width, visible.y - visible.height, 3 * visible.width, 3 * visible.height};
  std::vector<Drawable*> asked;
  grid_.Near(near, asked);
  asked.insert(asked.end(), loose_.begin(), loose_.end());
  return asked;
}

// Keeps a drawable findable: filed by place while it has bounds, loose otherwise. One that does
// not follow its transform is never filed and so stays loose.
void Renderer::File(Drawable& d, bool hasBounds, const Rect& bounds) {
  if (!d.boundsFollowTransform()) return;
  if (hasBounds) return grid_.Insert(d, bounds);
  // Not in the grid means it is still in loose_, so adding it again would make a duplicate.
  if (!grid_.Contains(d)) return;
  grid_.Erase(d);
  loose_.push_back(&d);
}

void Renderer::DrawWorld(Painter& painter, const Camera& camera, bool culled) {
  Rect visible = painter.view().visible();
  std::vector<Drawable*> asked = culled ? Asked(visible) : drawables_;
  std::vector<Queued> queue;
  queue.reserve(asked.size());
  for (Drawable* d : asked) {
    const GameObject* owner = d->drawObject();
    Rect bounds;
    bool has = owner && d->WorldBounds(painter, bounds);
    // Filing comes before the mask and overlap tests, so a drawable this camera does not show
    // still gets its place for later passes.
    if (culled) File(*d, has, bounds);
    if (!has || !camera.cullingMask.Contains(owner->layer())) continue;
    if (culled && !bounds.Overlaps(visible)) continue;
    queue.push_back({sortingLayers_.IndexOf(d->drawLayer()), d->drawOrder(), d->creationIndex(), d});
  }
  // Newly filed drawables leave loose_ here in one sweep; left in both, they would be returned
  // twice by the next search.
  if (culled) std::erase_if(loose_, [&](Drawable* d) { return grid_.Contains(*d); });
  std::sort(queue.begin(), queue.end());
  for (const Queued& q : queue) q.drawable->Draw(painter);
}

void Renderer::DrawFrame() {
  EnsureTarget();
  Painter painter(sdl_, *textures_, *fonts_, frame_->w, frame_->h, draws_.get());
  std::vector<Camera*> cams = CamerasByDepth();
  Camera* main = Camera::main();
  // The frame is cleared once, so later cameras draw over earlier ones. The main camera's colour
  // is used, else that of the camera with the lowest depth, else opaque black.
  painter.Clear(main ? main->backgroundColor : cams.empty() ? Color{0, 0, 0, 1} : cams.front()->backgroundColor);
  for (Camera* cam : cams) {
    painter.SetView(ViewOf(*cam, frame_->w, frame_->h));
    DrawWorld(painter, *cam);
  }
  // Sorting a copy leaves overlays_ in the order of registration, which settles ties between equal
  // overlay orders.
  std::vector<Overlay*> overlays = overlays_;
  std::stable_sort(overlays.begin(), overlays.end(), [](Overlay* a, Overlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  for (Overlay* o : overlays) o->DrawOverlay(painter);
  painter.Flush();
  // SDL batches render commands; flushing makes them reach frame_ before its pixels are shown or
  // saved directly.
  SDL_RenderFlush(sdl_);
}

// Runs the normal drawing path with a bake-only painter. The world pass is not culled, so art out
// of view is included and the grid, loose_ and asks_ stay untouched. BakeWanted comes last, once
// cameras, overlays and alsoBake have all had their turn.
void Renderer::Prepare(const std::function<void(Painter&)>& alsoBake) {
  if (!runtime_.options().drawEveryFrame) return;
  EnsureTarget();
  Painter painter(sdl_, *textures_, *fonts_, frame_->w, frame_->h, draws_.get());
  painter.SetBakeOnly(true);
  for (Camera* cam : CamerasByDepth()) {
    painter.SetView(ViewOf(*cam, frame_->w, frame_->h));
    DrawWorld(painter, *cam, false);
  }
  for (Overlay* o : overlays_) o->DrawOverlay(painter);
  if (alsoBake) alsoBake(painter);
  textures_->BakeWanted();
}

void Renderer::Present() {
  if (!window_) return;
  if (ownsFrame_) {
    // The window surface is fetched anew each time, because SDL invalidates it when the window is
    // resized. The blit also converts to the window's pixel format.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    SDL_BlitSurface(frame_, nullptr, shown, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
}

// With drawEveryFrame off nothing happens here, and frames come only from calls such as
// CaptureScreen. The caches' EndFrame follows the drawing that used them.
void Renderer::Render() {
  if (!runtime_.options().drawEveryFrame) return;
  // The start screen's art, baked side by side rather than one sprite after another.
  if (!drawn_) Prepare();
  drawn_ = true;
  DrawFrame();
  Present();
  textures_->EndFrame();
  fonts_->EndFrame();
}

// Draws afresh whatever drawEveryFrame says, but does not present the result to the window.
bool Renderer::CaptureScreen(const std::string& pngFile) {
  DrawFrame();
  if (IMG_SavePNG(frame_, pngFile.c_str()) == 0) return true;
  Log::Error("screenshot \"" + pngFile + "\": " + IMG_GetError());
  return false;
}

bool Renderer::RenderCameraToFile(const Camera& camera, const std::string& pngFile, int width, int height) {
  std::optional<Picture> image = RenderCameraToImage(camera, width, height);
  return image && image->SavePng(pngFile);
}

// Draws into a texture of the requested size, leaving the screen's frame as it was. This is a
// culled pass like any other, so it files drawables and counts in asks_.
std::optional<Picture> Renderer::RenderCameraToImage(const Camera& camera, int width, int height) {
  EnsureTarget();
  if (width <= 0 || height <= 0) {
    Log::Error("camera image: size must be positive");
    return std::nullopt;
  }
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  Picture image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 3)};
  bool ok = target && SDL_SetRenderTarget(sdl_, target) == 0;
  if (ok) {
    // No draw list is passed: draws_ is bound to frame_, while this picture must go through SDL to
    // the texture.
    Painter painter(sdl_, *textures_, *fonts_, width, height);
    painter.SetView(ViewOf(camera, width, height));
    painter.Clear(camera.backgroundColor);
    DrawWorld(painter, camera);
    // Pixels are read while the texture is still the target, since SDL reads from the current one.
    // RGB24 rows are packed: 200 pixels take 600 bytes.
    ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), width * 3) == 0;
    // Back to the default target, or the next frame would be drawn into a destroyed texture.
    SDL_SetRenderTarget(sdl_, nullptr);
  }
  if (!ok) Log::Error(std::string("camera image: ") + SDL_GetError());
  if (target) SDL_DestroyTexture(target);
  if (!ok) return std::nullopt;
  return image;
}

bool Renderer::NativeSize(const std::string& sprite, int& width, int& height) {
  // The texture cache exists only after this, and sizes may be asked for before the first frame.
  EnsureTarget();
  return textures_->NativeSize(sprite, width, height);
}

std::optional<Picture> Renderer::ReadScreen(int x, int y, int width, int height) const {
  if (!frame_ || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > frame_->w || y + height > frame_->h) {
    Log::Error("screen read: nothing drawn, or the rectangle is not on the screen");
    return std::nullopt;
  }
  Picture image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 3)};
  // Callers count y upwards, surface rows run downwards: in a frame 750 high, y = 0 with height
  // 100 starts at row 650. The picture is filled from its top row down.
  const int top = frame_->h - y - height;
  for (int row = 0; row < height; ++row) {
    // The pitch is in bytes and may include padding, so it is divided by 4 to step in 32-bit
    // pixels instead of using the width.
    const auto* source = static_cast<const Uint32*>(frame_->pixels) + (top + row) * (frame_->pitch / 4) + x;
    std::uint8_t* out = image.rgb.data() + static_cast<size_t>(row) * width * 3;
    for (int col = 0; col < width; ++col, out += 3) SDL_GetRGB(source[col], frame_->format, &out[0], &out[1], &out[2]);
  }
  return image;
}

// Saves the pixels already in the frame without drawing again, unlike CaptureScreen.
bool Renderer::SaveDrawnScreen(const std::string& pngFile) const {
  if (!frame_) {
    Log::Error("screenshot \"" + pngFile + "\": nothing drawn yet");
    return false;
  }
  std::optional<Picture> picture = ReadScreen(0, 0, frame_->w, frame_->h);
  return picture && picture->SavePng(pngFile);
}

// Outside the frame, or before one exists, the answer is transparent black. Row 0 is the bottom: y
// = 0 reads row 749 of 750.
Color Renderer::ReadPixel(int x, int y) const {
  if (!frame_ || x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return {0, 0, 0, 0};
  Uint32 p = static_cast<const Uint32*>(frame_->pixels)[(frame_->h - 1 - y) * (frame_->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, frame_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace platform
