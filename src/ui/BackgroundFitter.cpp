/*
 * Scales a picture to the root canvas while keeping its aspect ratio. Start and outside callers
 * both go through SetImageSize, which lets Resolve fill any missing references, measures the
 * picture at native size and writes anchors, pivot and size back to its rectangle.
 */
#include "ui/BackgroundFitter.h"

#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "ui/UIManager.h"

const platform::TypeInfo& BackgroundFitter::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<BackgroundFitter>("BackgroundFitter", &Component::StaticType())
          .Op<&BackgroundFitter::SetImageSize>("SetImageSize")
          .Build();
  return info;
}

void BackgroundFitter::Awake() {
  m_painting = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
}

void BackgroundFitter::Start() {
  Resolve();
  SetImageSize("");
}

void BackgroundFitter::Resolve() {
  if (!m_painting) m_painting = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
  if (!m_painting) return;
  if (!m_uiCanvasRect)
    m_uiCanvasRect = platform::Ref<platform::RectTransform>(UIManager::Instance()->GetRectTransform());
  // Falls back to a lookup by name when the UI manager yields no rectangle; if that fails too, the
  // next call tries again.
  if (!m_uiCanvasRect) {
    platform::GameObject* root = platform::Runtime::Current().scene().Find("UIRootCanvas");
    m_uiCanvasRect =
        platform::Ref<platform::RectTransform>(root ? root->GetComponent<platform::RectTransform>() : nullptr);
  }
  if (!m_image) m_image = platform::Ref<platform::Image>(m_painting->GetComponent<platform::Image>());
}

void BackgroundFitter::SetImageSize(std::string _sprite) {
  Resolve(); // a picture may be handed over before the first frame
  platform::Image* image = m_image.Get();
  platform::RectTransform* canvas = m_uiCanvasRect.Get();
  if (!image || !canvas) return;
  if (!_sprite.empty()) image->SetSprite(_sprite);
  // The ratio is measured from the rectangle, so the previous fit has to be undone first.
  image->SetNativeSize();
  platform::RectTransform* rect = image->rectTransform();
  canvas->SyncChain();
  platform::Vec2 picture = rect->rect().size();
  platform::Vec2 area = canvas->rect().size();
  // w, h and H are divisors below.
  if (picture.x <= 0 || picture.y <= 0 || area.y <= 0) return;
  float w = picture.x, h = picture.y, W = area.x, H = area.y;
  platform::Vec2 centre{0.5f, 0.5f};
  platform::Vec2 size{W, h * W / w};
  // A 2400x1200 picture on a 1920x1080 canvas has ratio 2 against 1.78, so it becomes 2160x1080
  // and overhangs both sides equally.
  if (W > H && w / h > W / H) {
    size = {w * H / h, H};
  } else if (W > H) {
    centre = {0.5f, 1};
    // Only this branch clears the offset; the centred ones keep the element's current one.
    rect->anchoredPosition = {};
  }
  rect->anchorMin = rect->anchorMax = rect->pivot = centre;
  rect->sizeDelta = size;
}
