#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "RuntimeFixture.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"

/// A headless runtime on a private data folder with flat-colour test sprites and a camera of
/// size 5 at the origin on a 1334 × 750 screen (75 pixels per unit).
class RenderFixture : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    data_ = dir_ / "data";
    std::filesystem::create_directories(data_ / "Config");
    std::filesystem::copy_file(
        std::filesystem::path(TRICKFALL_DATA_DIR) / "Config/Layers.json", data_ / "Config/Layers.json");
    std::ofstream(data_ / "Config/SortingLayers.json")
        << R"({"layers": ["Background", "Default", "Level", "Front", "Effect"]})";
    // 128 × 128: one world unit. Halves let tests see mirroring.
    Svg("Red", 128, 128, R"(<rect width="128" height="128" fill="#FF0000"/>)");
    Svg("Green", 128, 128, R"(<rect width="128" height="128" fill="#00FF00"/>)");
    Svg("Blue", 128, 128, R"(<rect width="128" height="128" fill="#0000FF"/>)");
    Svg("White", 128, 128, R"(<rect width="128" height="128" fill="#FFFFFF"/>)");
    Svg("RedLeftBlueRight", 256, 128,
        R"(<rect width="128" height="128" fill="#FF0000"/><rect x="128" width="128" height="128" fill="#0000FF"/>)");
    Svg("RedTopBlueBottom", 128, 256,
        R"(<rect width="128" height="128" fill="#FF0000"/><rect y="128" width="128" height="128" fill="#0000FF"/>)");
    o.dataDir = data_.string();
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    camera = scene().CreateObject("Camera")->AddComponent<platform::Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    renderer = rt->GetService<platform::Renderer>();
    ASSERT_NE(renderer, nullptr);
  }
  void Svg(const std::string& name, int w, int h, const std::string& body) {
    std::filesystem::create_directories(data_ / "Art");
    std::ofstream(data_ / "Art" / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w
        << " " << h << "\">" << body << "</svg>";
  }
  /// The pixel at screen point (x, y), origin bottom-left, after one more frame.
  platform::Color At(int x, int y) const { return renderer->ReadPixel(x, y); }

  std::filesystem::path data_;
  platform::Camera* camera = nullptr;
  platform::Renderer* renderer = nullptr;
};

namespace platform {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << std::lround(c.r * 255) << ", " << std::lround(c.g * 255) << ", " << std::lround(c.b * 255) << ", "
      << std::lround(c.a * 255) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
} // namespace platform

/// Compares colours by their 8-bit channels with a small tolerance for filtering.
inline bool Near(platform::Color a, platform::Color b) {
  constexpr float tolerance = 0.02f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline const platform::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};
