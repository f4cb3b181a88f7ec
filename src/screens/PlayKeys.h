#pragma once
#include <string>

#include "platform/object/Component.h"

class ResultPanel;

/// The desktop keyboard around a level, beside the unit's own run and jump keys: restart at once
/// (also during an outcome's delay), pause and continue, and on the result screen the buttons.
class PlayKeys : public platform::Component {
  TF_COMPONENT(PlayKeys)
public:
  std::string restartKey = "R";       ///< the current level again, at once
  std::string backKey = "Escape";     ///< pause / continue; home from the result screen
  std::string confirmKey0 = "Return"; ///< result screen: Next after a win, Restart after a loss
  std::string confirmKey1 = "KeypadEnter";
  std::string confirmKey2 = "Space";

  /// Late in the frame: the unit has read this frame's keys before a level is swapped under it.
  void LateUpdate() override;

private:
  bool ConfirmDown() const;
  void ResultKeys(ResultPanel& result);
  void PlayingKeys();
};
