/*
 * Draws an ImGui panel and collider outlines over the running game, and holds the pause, speed and
 * single-step state that the main loop reads. The constructor creates the ImGui context and hooks
 * into the input and renderer services; the destructor undoes this. The ImGui backends are bound
 * later, at the first visible draw with a window. DrawOverlay then runs a complete ImGui frame:
 * world shapes, clock, player, reload error and level tree, then the rendering. The drawing
 * helpers make ImGui calls, so they have to run between NewFrame and Render.
 */
#include "app/DebugOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <cstdio>

#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "core/LevelHotReload.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueText.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "scripting/TriggerBase.h"
#include "unit/UnitMovement.h"

namespace {
constexpr double kFlashSeconds = 0.6;

ImVec2 ToScreen(const platform::Camera& camera, platform::Vec2 world, float screenHeight) {
  // With a screen 750 high, a camera y of 100 becomes 650.
  platform::Vec3 s = camera.WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, screenHeight - s.y}; // ImGui's y runs down
}
} // namespace

DebugOverlay::DebugOverlay(platform::Runtime& runtime) : runtime_(runtime) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr; // a debug window leaves no files behind
  ImGui::StyleColorsLight();
  if (auto* input = runtime_.GetService<platform::Input>())
    input->SetRawEventFilter([this](const void* event) {
      if (!visible_ || !ImGui::GetCurrentContext()) return false;
      const auto* e = static_cast<const SDL_Event*>(event);
      ImGui_ImplSDL2_ProcessEvent(e);
      bool pointer =
          e->type == SDL_MOUSEBUTTONDOWN || e->type == SDL_MOUSEBUTTONUP || e->type == SDL_MOUSEMOTION ||
          e->type == SDL_MOUSEWHEEL;
      bool key = e->type == SDL_KEYDOWN || e->type == SDL_KEYUP || e->type == SDL_TEXTINPUT;
      // True when ImGui wants the event, so a click on the panel is reported as taken while one
      // beside it is not. The flags date from ImGui's last NewFrame.
      return (pointer && ImGui::GetIO().WantCaptureMouse) || (key && ImGui::GetIO().WantCaptureKeyboard);
    });
  if (auto* renderer = runtime_.GetService<platform::Renderer>()) renderer->Add(*this);
}

DebugOverlay::~DebugOverlay() {
  // The filter captured this, so it has to go before the object does.
  if (auto* input = runtime_.GetService<platform::Input>()) input->SetRawEventFilter(nullptr);
  if (auto* renderer = runtime_.GetService<platform::Renderer>()) renderer->Remove(*this);
  // The backends need the context, so they shut down before it is destroyed, and just when Bind()
  // set them up.
  if (bound_) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  ImGui::DestroyContext();
}

void DebugOverlay::PollInput() {
  if (platform::Input::GetKeyDown(kToggleKey)) visible_ = !visible_;
}

bool DebugOverlay::TakeStep() {
  // Reading clears the request, so one click yields a single step.
  bool step = step_;
  step_ = false;
  return step;
}

void DebugOverlay::Bind(SDL_Renderer* renderer) {
  // Runs at each visible draw, so the backends are set up again just when the renderer has
  // changed. The caller has already checked that the window exists.
  if (renderer == bound_) return;
  if (bound_) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  bound_ = renderer;
  platform::Renderer* game = runtime_.GetService<platform::Renderer>();
  ImGui_ImplSDL2_InitForSDLRenderer(game->window());
  ImGui_ImplSDLRenderer_Init(renderer);
}

void DebugOverlay::DrawOverlay(platform::Painter& painter) {
  if (!visible_) return;
  platform::Renderer* game = runtime_.GetService<platform::Renderer>();
  if (!game || !game->window()) return;
  Bind(game->sdlRenderer());
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawWorldShapes(painter);
  // FirstUseEver lets the user's own moves and resizes stand; with no ini file, this position
  // returns at the next start.
  ImGui::SetNextWindowPos({12, 60}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 300}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Level (F1 hides)")) {
    DrawClock();
    DrawPlayer();
    GameCtrl* ctrl = GameCtrl::Instance();
    if (auto* reload = runtime_.scene().FindObjectOfType<LevelHotReload>(); reload && !reload->lastError.empty())
      ImGui::TextColored({0.8f, 0.1f, 0.2f, 1}, "Not reloaded: %s", reload->lastError.c_str());
    if (GameLevel* level = ctrl->curGameLevel.Get()) {
      ImGui::Separator();
      DrawTree(*level->gameObject());
    }
  }
  // ImGui requires End() even when Begin() returned false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  painter.Flush(); // the game's drawing lies under the panel
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderFlush(game->sdlRenderer());
}

void DebugOverlay::DrawClock() {
  ImGui::Text("Game time %.2f s, frame %lld", runtime_.time(), static_cast<long long>(runtime_.frameCount()));
  if (ImGui::Button(paused_ ? "Run" : "Pause")) paused_ = !paused_;
  ImGui::SameLine();
  if (ImGui::Button("Step one frame")) {
    // Pausing too lets the button work from a running game: timeScale() turns 0 and step_ waits
    // for TakeStep().
    paused_ = true;
    step_ = true;
  }
  ImGui::SameLine();
  ImGui::SetNextItemWidth(120);
  ImGui::SliderFloat("speed", &timeScale_, 0.1f, 1.0f, "%.2fx");
}

void DebugOverlay::DrawPlayer() {
  UnitMovement* unit = GameCtrl::Instance()->curUnit.Get();
  if (!unit || !unit->gameObject()->activeInHierarchy()) return;
  platform::Vec3 p = unit->gameObject()->position();
  platform::Vec2 v;
  if (auto* body = unit->GetComponent<platform::Rigidbody2D>()) v = body->velocity();
  ImGui::Text(
      "Player at (%.2f, %.2f), velocity (%.2f, %.2f), %s", p.x, p.y, v.x, v.y,
      unit->IsGrounded() ? "on the ground" : "in the air");
}

void DebugOverlay::DrawWorldShapes(platform::Painter& painter) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  const float height = static_cast<float>(painter.height());
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  const double now = runtime_.time();
  for (platform::Collider2D* c : runtime_.scene().FindObjectsOfType<platform::Collider2D>()) {
    if (!c->gameObject()->activeInHierarchy() || !c->enabled()) continue;
    platform::Bounds2D b = c->bounds();
    // World y runs up, so the top left corner takes min.x and max.y, and the bottom right max.x
    // and min.y.
    ImVec2 a = ToScreen(*camera, {b.min.x, b.max.y}, height), z = ToScreen(*camera, {b.max.x, b.min.y}, height);
    ImU32 colour = c->isTrigger ? IM_COL32(255, 160, 0, 200) : IM_COL32(0, 200, 120, 200);
    for (const platform::Bounds2D& piece : c->pieceBounds())
      draw->AddRect(
          ToScreen(*camera, {piece.min.x, piece.max.y}, height), ToScreen(*camera, {piece.max.x, piece.min.y}, height),
          colour, 0, 0, 2);
    TriggerBase* trigger = c->GetComponent<TriggerBase>();
    if (trigger) {
      // A new entry starts at count 0, so a trigger that fired before it was first drawn flashes
      // now. A firing seen at 10.0 s fills the area until 10.6 s, and another in between restarts
      // the time. Game time is used, so a pause holds the flash.
      Flash& f = flashes_[trigger];
      if (trigger->triggerCount > f.count) {
        f.count = trigger->triggerCount;
        f.until = now + kFlashSeconds;
      }
      if (now < f.until) draw->AddRectFilled(a, z, IM_COL32(255, 60, 60, 110));
      char count[16];
      std::snprintf(count, sizeof count, "%d", trigger->triggerCount);
      draw->AddText({a.x + 2, a.y + 1}, IM_COL32(40, 40, 60, 255), count);
    }
  }
}

void DebugOverlay::DrawTree(platform::GameObject& object) {
  // The address as id keeps objects with the same name apart.
  ImGui::PushID(&object);
  // ImGui treats a leaf as open, so an object without children shows its components at once.
  const bool open = ImGui::TreeNodeEx(object.name().c_str(), object.childCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0);
  if (open) {
    for (platform::Component* c : object.GetComponents<platform::Component>()) DrawComponent(*c);
    for (int i = 0; i < object.childCount(); ++i) DrawTree(*object.GetChild(i));
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DebugOverlay::DrawComponent(platform::Component& component) {
  const platform::TypeInfo& type = component.Type();
  ImGui::PushID(&component);
  if (ImGui::TreeNode(type.name.c_str())) {
    // The same text `--describe` and the data files use.
    for (const platform::FieldInfo* f : type.AllFields()) {
      std::string value = platform::ValueText::Format(*f->type, f->address(&component));
      // Passing the value through "%s" prints a percent sign in it as plain text.
      ImGui::TextWrapped("%s = %s", f->name.c_str(), value.c_str());
    }
    ImGui::TreePop();
  }
  ImGui::PopID();
}
