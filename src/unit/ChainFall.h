#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/ValueType.h"
#include "platform/time/Routine.h"

/// A fake floor: a row of tiles that give way one after another once `Play` is called (the
/// first step on it). Each tile twitches for `shakeTime`, then drops; the next follows
/// `interval` seconds later, so a player who stops is caught.
class ChainFall : public platform::Component {
  TF_COMPONENT(ChainFall)
public:
  int count = 8;               ///< tiles in the row, laid left to right from the origin
  platform::ResourcePath tile; ///< template of one tile, with a kinematic Rigidbody2D
  float firstDelay = 0.2f;     ///< seconds from `Play` to the first tile's twitch
  float interval = 0.15f;      ///< seconds between two tiles' drops
  float shakeTime = 0.2f;      ///< how long a tile twitches before it drops
  int direction = 1;           ///< 1: the collapse runs right from the first tile; -1: left from the last
  platform::Ref<platform::BoxCollider2D> startArea; ///< trigger area laid over the whole row's top

  void Awake() override;
  /// Starts the collapse; later calls do nothing.
  void Play();

private:
  std::vector<platform::Ref<platform::GameObject>> tiles_;
  bool playing_ = false;

  platform::Routine Collapse();
  platform::Routine Drop(platform::Ref<platform::GameObject> tile);
};
