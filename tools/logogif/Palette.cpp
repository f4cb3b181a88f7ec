/*
 * Reduces the colours of some frames to a limited palette and maps pixels onto it. Build ranks the
 * colours by use, then picks them greedily with a growing minimum distance until they fit. IndexOf
 * then finds the nearest entry and remembers the answer for each colour.
 */
#include "Palette.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

int Distance2(std::uint32_t a, std::uint32_t b) {
  // Works on squared RGB distance, which orders colours like the real one; black to white gives 3
  // * 255 * 255 = 195075.
  int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

/// The colours by use, most used first (ties by value, so the result never depends on hashing).
std::vector<std::uint32_t> ByUse(const std::vector<Picture>& frames) {
  // Alpha is masked off, so pixels differing in alpha alone count as one colour.
  std::unordered_map<std::uint32_t, int> uses;
  for (const Picture& f : frames)
    for (std::uint32_t p : f.pixels()) ++uses[p & 0xFFFFFFu];
  std::vector<std::pair<std::uint32_t, int>> sorted(uses.begin(), uses.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<std::uint32_t> colors;
  for (const auto& [c, n] : sorted) colors.push_back(c);
  return colors;
}

/// Greedy pick of colours at least sqrt(minDistance2) apart; stops early past `limit`.
std::vector<std::uint32_t> Spread(const std::vector<std::uint32_t>& byUse, int minDistance2, size_t limit) {
  std::vector<std::uint32_t> chosen;
  for (std::uint32_t c : byUse) {
    bool far = std::all_of(chosen.begin(), chosen.end(), [&](std::uint32_t k) {
      return Distance2(c, k) >= minDistance2;
    });
    if (!far) continue;
    chosen.push_back(c);
    // One colour over the limit is enough to tell Build that this distance failed.
    if (chosen.size() > limit) break;
  }
  return chosen;
}

} // namespace

Palette Palette::Build(const std::vector<Picture>& frames, int maxColors) {
  std::vector<std::uint32_t> byUse = ByUse(frames);
  Palette p;
  size_t limit = static_cast<size_t>(maxColors);
  // Distance 1 keeps every distinct colour, so a small set stays exact. With a limit of at least 1
  // the loop ends by d = 442, whose square exceeds 195075 and leaves one colour.
  for (int d = 1;; ++d) {
    p.colors_ = Spread(byUse, d * d, limit);
    if (p.colors_.size() <= limit) return p;
  }
}

std::uint8_t Palette::IndexOf(std::uint32_t argb) {
  std::uint32_t rgb = argb & 0xFFFFFFu;
  // Cached answers hold because colors_ doesn't change once Build returns.
  if (auto it = nearest_.find(rgb); it != nearest_.end()) return it->second;
  int best = std::numeric_limits<int>::max();
  std::uint8_t index = 0;
  // The strict comparison gives ties to the lower index, the more used colour. Indices are one
  // byte, so the palette must not exceed 256 entries.
  for (size_t i = 0; i < colors_.size(); ++i)
    if (int d = Distance2(rgb, colors_[i]); d < best) {
      best = d;
      index = static_cast<std::uint8_t>(i);
    }
  return nearest_[rgb] = index;
}
