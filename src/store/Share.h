#pragma once
#include <string>

#include "core/Singleton.h"

/// Saves a picture of the screen into the application's private storage and hands share requests
/// (title, subject, text and, if asked, that picture) to the host's share plug-in.
class Share : public Singleton<Share> {
  TF_COMPONENT(Share)
public:
  std::string sharePluginClass = "com.tovu.share.SharePlugin"; ///< the host's share plug-in class
  std::string imagePath;    ///< the shared picture: persistent data folder + "/TovuGame.png"
  std::string currActivity; ///< the current activity (Android only; not passed to the plug-in)

  /// The instance stored at creation.
  static Share* instance() { return mInstance.Get(); }

  void Awake() override;
  void Start() override;
  void CallShare(const std::string& handline, const std::string& subject, const std::string& text, bool image);
  /// Writes the screen, as drawn at the end of this frame, to `imagePath`.
  void ScreenShot();

private:
  platform::Routine Capture();
  static inline platform::Ref<Share> mInstance;
};
