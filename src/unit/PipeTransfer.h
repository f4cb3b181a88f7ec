#pragma once

class UnitMovement;

/// What both kinds of pipe do to the player unit at the ends of a transfer.
class PipeTransfer {
public:
  /// Length of each tweened stage of a transfer.
  static constexpr float kStageSeconds = 1;

  /// The player unit held by the game controller, or null.
  static UnitMovement* Unit();
  /// Control off, body static, box collider off: the unit passes through walls.
  static void Freeze(UnitMovement& unit);
  /// Control on, body dynamic, box collider on, and a stop request.
  static void Release(UnitMovement& unit);
};
