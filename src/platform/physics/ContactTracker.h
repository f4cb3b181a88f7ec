#pragma once
// Private to its folder: only the sources beside it include it.
#include <memory>

class b2ContactListener;
class b2World;

namespace platform {

class Collider2D;

/// Follows which collider pairs touch and turns the world's begin/end reports into
/// enter/stay/exit notifications, delivered outside the world's callbacks.
class ContactTracker {
public:
  ContactTracker();
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  /// Receives the world's reports; hand it to the world once.
  b2ContactListener* listener();
  /// After a world step: updates the pairs, then notifies enter, stay and exit.
  void AfterStep(b2World& world);
  /// The collider's fixtures are gone: its touching pairs end now, with exit notifications.
  void EndContactsOf(const Collider2D& collider);
  /// Until the next step only objects that survive the scene change are notified.
  void BeginSceneUnload();

private:
  struct State;
  std::unique_ptr<State> s_;
};

} // namespace platform
