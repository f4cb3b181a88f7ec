#pragma once
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

/// Base of every screen and dialog: everything visible sits under `rootRect`, whose active
/// flag is the panel's visibility; the panel's own object stays on so its timers keep running.
/// Derived panels that override `Show()` add `using BasePanelUI::Show;` to keep `Show(callback)`.
class BasePanelUI : public platform::Component {
  TF_COMPONENT(BasePanelUI)
public:
  using BtnEventCallBack = std::function<void()>;

  BtnEventCallBack panelHideEvent;                 ///< run by every Hide until a Show with a callback replaces it
  platform::Ref<platform::RectTransform> rootRect; ///< the visible root
  platform::Ref<platform::Button> closeBtn;        ///< optional; a click hides the panel

  /// Runs Init once, when the panel starts.
  void Start() override;

  virtual void Init();
  /// Wires the buttons; runs once per panel, from Init.
  virtual void BtnEvent();
  /// Show(), then keeps `onHideCallBack` for later hides (an empty one clears the old).
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  /// Root off, then the stored hide callback.
  virtual void Hide();
  /// Root off and the panel destroyed, without the hide callback.
  virtual void OnClose();
  /// Destroys the panel's object with everything under it.
  virtual void OnRealse();

  void SetAsFirst();
  void SetAsLast();
  /// The root's own flag, whatever its parents say.
  bool IsShow() const;
  /// The rectangle of the panel's own object, looked up once.
  platform::RectTransform* CurRectTransform();

protected:
  void SetRootActive(bool on);

private:
  platform::Ref<platform::RectTransform> curRectTransform;
  bool initialised_ = false;
};
