#pragma once

/// The click every menu button plays before it does anything else.
struct ClickSound {
  static void Play();
};
