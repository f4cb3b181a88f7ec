#pragma once
#include <memory>
#include <string>

namespace platform {

class Object;

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectAnchor {
  Object* target = nullptr; ///< the live object, or null once destroyed
};

/// Base of scene objects and components: a name and the anchor that handles watch.
class Object {
public:
  Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->target = nullptr; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// True once destruction has been requested; the object reads as absent from then on.
  bool destroyed() const { return anchor_->target == nullptr; }
  const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

protected:
  /// Makes every handle read as absent; memory is released later.
  void Detach() { anchor_->target = nullptr; }

private:
  std::string name_;
  std::shared_ptr<ObjectAnchor> anchor_;
};

} // namespace platform
