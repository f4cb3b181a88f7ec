#pragma once
#include <string>
#include <string_view>

#include "platform/object/Object.h"
#include "platform/time/Routine.h"

namespace platform {

struct TypeInfo;
class GameObject;
class Collider2D;
class ConfigCheck;
struct Collision2D;
struct PointerEventData;

/// Base of every behaviour attached to a scene object.
/// Life cycle: Awake (creation) → OnEnable → Start (before the first step) →
/// FixedUpdate / Update / LateUpdate → OnDisable → OnDestroy.
class Component : public Object {
public:
  ~Component() override;
  /// The reflected description of the concrete type.
  virtual const TypeInfo& Type() const = 0;
  static const TypeInfo& StaticType();

  GameObject* gameObject() const { return gameObject_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy of a scene.
  bool isActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;

  // --- life cycle hooks ---------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- physics notifications (other collider / contact) -------------------
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*contact*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*contact*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*contact*/) {}

  // --- pointer notifications ---------------------------------------------
  /// A pointer pressed on this object's collider.
  virtual void OnMouseDown() {}
  /// The pointer that pressed on this collider was released (anywhere).
  virtual void OnMouseUp() {}
  /// UI element notifications for the topmost element under a pointer.
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}

  // --- deferred work ------------------------------------------------------
  /// Calls the reflected operation `op` of this component after `seconds` of game time.
  void Invoke(std::string_view op, float seconds);
  /// Cancels every pending delayed call of this component.
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking(std::string_view op) const;
  /// Starts a routine owned by this component's object; it runs until its first wait now.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- used by the runtime ------------------------------------------------
  void Bind(GameObject* owner) { gameObject_ = owner; }
  /// Runs creation and enable as the object's activity requires.
  void Activate();
  /// Runs disable if the component is enabled in the life cycle.
  void Deactivate();
  void RunStart();
  /// Sets the flag without running the life cycle (copies and loading).
  void SetEnabledQuiet(bool enabled) { enabled_ = enabled; }
  /// Makes every handle to this component read as absent.
  void MarkDestroyed() { Detach(); }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool live() const { return live_; }
  /// Index in the runtime's list of enabled components, or -1.
  int updateSlot = -1;

protected:
  Component() = default;

private:
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false; ///< OnEnable ran without a matching OnDisable
};

/// Declares the reflection entry points of a component class.
#define TF_COMPONENT(Class)                        \
public:                                            \
  static const ::platform::TypeInfo& StaticType(); \
  const ::platform::TypeInfo& Type() const override { return StaticType(); }

} // namespace platform

// GameObject's template members need the complete Component above.
#include "platform/object/GameObject.h"
