#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// A GIF89a that plays once: one global palette, and per frame only the rectangle that changed,
/// with unchanged pixels in it transparent over the frame before.
class GifWriter {
public:
  /// `palette` holds at most 255 colours; the last index of the table is the transparent one.
  GifWriter(int width, int height, const std::vector<std::uint32_t>& palette);
  /// A whole frame of palette indices, shown for `delayCs` hundredths of a second.
  void AddFrame(const std::vector<std::uint8_t>& indices, int delayCs);
  /// Writes the file; false when it cannot be written.
  bool Save(const std::string& file) const;
  std::size_t size() const { return bytes_.size() + 1; }

private:
  struct Box {
    int x0, y0, x1, y1; ///< changed pixels lie in [x0, x1) × [y0, y1)
  };
  static constexpr std::uint8_t kTransparent = 255;

  Box Changed(const std::vector<std::uint8_t>& indices) const;
  void Put16(int v);
  void PutSubBlocks(const std::vector<std::uint8_t>& data);

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> previous_;
};
