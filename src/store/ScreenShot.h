#pragma once
#include <string>

#include "core/EChannelType.h"
#include "platform/object/Component.h"

/// A capture tool: each press of S writes the screen to a numbered PNG named after the channel
/// and the resolution ("shot_None1080X1920_0.png"), in the runtime's screenshot folder.
class ScreenShot : public platform::Component {
  TF_COMPONENT(ScreenShot)
public:
  std::string prefix;                            ///< start of every file name
  EChannelType channelType = EChannelType::None; ///< named in the file
  int i = 0;                                     ///< running number of the next file

  void Awake() override;
  void Update() override;
  /// The name of the next file.
  std::string FileName() const;

private:
  platform::Routine Capture(std::string file);
};
