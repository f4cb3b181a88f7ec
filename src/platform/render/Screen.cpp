/*
 * Keeps one process-wide screen size, 1334 x 750 until set, and raises zero or negative sides to
 * 1.
 */
#include "platform/render/Screen.h"

namespace platform {
namespace {
int gWidth = 1334;
int gHeight = 750;
} // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
}

} // namespace platform
