/*
 * Creates panels from templates, keeps the named ones in panelDic and places them under the root
 * canvas. GetPanelBase reuses a live entry; otherwise it instantiates the template, looks for a
 * BasePanelUI on the instance and registers it through AddPanel, which first clears the old entry.
 * Message boxes and list items are also made from templates but stay out of the dictionary, so
 * HideAllPanelWithout does not reach them. A template that cannot be loaded is logged and yields
 * null.
 */
#include "ui/UIManager.h"

#include "core/UConst.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "ui/MessageBoxUI.h"

namespace {
constexpr const char* kPanelFolder = "UI/Panel/";
constexpr const char* kItemFolder = "UI/Item/";

platform::Runtime& Rt() { return platform::Runtime::Current(); }

/// A panel that was destroyed, or is about to be at the end of this frame, counts as gone.
bool Alive(const platform::Ref<BasePanelUI>& panel) {
  return panel && panel->gameObject() && !panel->gameObject()->pendingDestroy();
}
} // namespace

const platform::TypeInfo& UIManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UIManager>("UIManager", &Component::StaticType())
          .Field<&UIManager::canvasScaler>("canvasScaler")
          .Field<&UIManager::rootCanvas>("rootCanvas")
          .Field<&UIManager::adsDataArray>("adsDataArray")
          .Op<&UIManager::RemovePanel>("RemovePanel")
          .Op<&UIManager::HideAllPanelWithout>("HideAllPanelWithout")
          .Build();
  return info;
}

std::vector<AdsPanelData> UIManager::DefaultAdsData() {
  return {
      AdsPanelData(
          ETipType::OPEN_URL, EGameType::PuzzlePaws, "AppleID", "https://play.tovu.example/puzzlepaws", "PuzzlePaws"),
      AdsPanelData(ETipType::QUN, EGameType::None, "null", "https://qun.tovu.example/join/trickfall-players", "QQ"),
  };
}

void UIManager::Start() {
  platform::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  // A square screen counts as sideways.
  bool upright = platform::Screen::height() > platform::Screen::width();
  scaler->referenceResolution = upright ? platform::Vec2{750, 1334} : platform::Vec2{1334, 750};
}

platform::GameObject* UIManager::RootObject() const {
  if (platform::Canvas* canvas = rootCanvas.Get()) return canvas->gameObject();
  return gameObject();
}

platform::GameObject* UIManager::InstantiatePanel(const std::string& name) {
  auto loaded = Rt().resources().LoadTemplate(kPanelFolder + name);
  if (!loaded.ok()) {
    platform::Log::Error("panel \"" + name + "\" cannot be created: " + loaded.error);
    return nullptr;
  }
  return Rt().scene().Instantiate(*loaded.value, RootObject());
}

BasePanelUI* UIManager::GetPanelBase(const std::string& name) {
  BasePanelUI* panel = nullptr;
  // An entry whose panel is gone or about to go is treated as missing, so a new panel is built and
  // AddPanel replaces the entry.
  if (auto it = panelDic.find(name); it != panelDic.end() && Alive(it->second)) panel = it->second.Get();
  if (!panel) {
    platform::GameObject* instance = InstantiatePanel(name);
    if (!instance) return nullptr;
    panel = instance->GetComponent<BasePanelUI>();
    if (!panel) {
      platform::Log::Error("panel \"" + name + "\": " + kPanelFolder + name + " has no BasePanelUI at its root");
      // The instance is already in the scene, and nothing else holds it, so it would stay there
      // unless destroyed here.
      Rt().scene().Destroy(instance);
      return nullptr;
    }
    // Makes the panel active even when its template is stored inactive.
    instance->SetActive(true);
    AddPanel(name, panel);
  }
  // Runs for reused panels too, so one that was moved, resized or given another parent since the
  // last request returns to its place.
  PlaceUnderRoot(panel->CurRectTransform());
  return panel;
}

void UIManager::PlaceUnderRoot(platform::RectTransform* rect) {
  if (!rect) return;
  platform::GameObject* o = rect->gameObject();
  // The parent is set first because the scale and the anchored values below are relative to it.
  o->SetParent(RootObject(), false);
  o->SetLocalScale(platform::Vec3::One());
  rect->anchoredPosition = {};
  // The size delta is added to the area between the anchors, so zero makes the rectangle match
  // that area: anchors from 0 to 1 under a parent 750 wide give a width of 750.
  rect->sizeDelta = {};
  rect->SyncChain();
}

// `panel` must not be the one already registered under `name`, because that one is destroyed
// first. The removal is needed since emplace leaves an existing key untouched, and the loop ends
// because RemovePanel erases the entry even when its panel is already gone.
void UIManager::AddPanel(const std::string& name, BasePanelUI* panel) {
  while (panelDic.contains(name)) RemovePanel(name);
  panelDic.emplace(name, platform::Ref<BasePanelUI>(panel));
}

void UIManager::RemovePanel(const std::string& name) {
  auto it = panelDic.find(name);
  if (it == panelDic.end()) return;
  // Copied out because erase invalidates the iterator. The entry goes before the object is
  // destroyed, so code that runs during the destruction no longer finds the name.
  platform::Ref<BasePanelUI> panel = it->second;
  panelDic.erase(it);
  if (panel && panel->gameObject()) Rt().scene().Destroy(panel->gameObject());
}

MessageBoxUI* UIManager::GetMessageBoxUI() {
  std::string name(UConst::MessageBoxUI_PrefabName);
  platform::GameObject* instance = InstantiatePanel(name);
  if (!instance) return nullptr;
  auto* box = instance->GetComponent<MessageBoxUI>();
  if (!box) {
    platform::Log::Error("panel \"" + name + "\": " + kPanelFolder + name + " has no MessageBoxUI at its root");
    Rt().scene().Destroy(instance);
    return nullptr;
  }
  // The box's own rectangle, not its root: a root moved out of the box would outlive it.
  PlaceUnderRoot(box->CurRectTransform());
  return box;
}

platform::GameObject* UIManager::InstantiateItem(platform::GameObject* parent) {
  std::string path = kItemFolder + std::string(UConst::Item_TovuGameItem);
  auto loaded = Rt().resources().LoadTemplate(path);
  if (!loaded.ok()) {
    platform::Log::Error("list item cannot be created: " + loaded.error);
    return nullptr;
  }
  platform::GameObject* item = Rt().scene().Instantiate(*loaded.value, parent);
  item->SetLocalScale(platform::Vec3::One());
  item->SetLocalPosition({});
  return item;
}

std::optional<platform::ResourcePath> UIManager::GetGameIcon(const std::string& _iconName) {
  std::string path = std::string(UConst::TovuGameIconPath) + _iconName;
  // One of the two extensions is enough, with .svg tried first. The returned path carries no
  // extension.
  for (const char* extension : {".svg", ".png"})
    if (Rt().resources().Resolve(path, extension).ok()) return platform::ResourcePath{path};
  platform::Log::Error("获取ICON 失败，icon名字 ： " + _iconName);
  return std::nullopt;
}

void UIManager::HideAllPanelWithout(std::string withoutPanelName) {
  // A copy: a hide callback may get or remove panels.
  std::vector<platform::Ref<BasePanelUI>> others;
  // A name that is not registered exempts nothing, so each shown panel in the dictionary gets
  // hidden.
  for (const auto& [name, panel] : panelDic)
    if (name != withoutPanelName) others.push_back(panel);
  // Each reference is tested just before use, since an earlier Hide may have destroyed a later
  // panel in the copy.
  for (const auto& panel : others)
    if (panel && panel->IsShow()) panel->Hide();
}

platform::RectTransform* UIManager::GetRectTransform() {
  auto* rect = GetComponent<platform::RectTransform>();
  if (!rect) platform::Log::Error("GetManagerRecttransform is null");
  return rect;
}
