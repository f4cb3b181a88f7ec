/*
 * Builds the GIF in memory and writes it out in one go. The constructor lays down the header and
 * colour table, each AddFrame appends a control block and one compressed image, and Save adds the
 * closing byte. Every frame is compared with the one before, so frames must be added in display
 * order and hold width × height indices.
 */
#include "GifWriter.h"

#include <algorithm>
#include <fstream>

#include "LzwEncoder.h"

GifWriter::GifWriter(int width, int height, const std::vector<std::uint32_t>& palette)
    : width_(width), height_(height) {
  const std::string magic = "GIF89a";
  bytes_.assign(magic.begin(), magic.end());
  Put16(width);
  Put16(height);
  bytes_.push_back(0xF7); // global table of 256 colours, 8 bits per channel
  bytes_.push_back(0);    // background index
  bytes_.push_back(0);    // square pixels
  // The header promises 256 entries, so a shorter palette is padded with black.
  for (int i = 0; i < 256; ++i) {
    std::uint32_t c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
    bytes_.push_back(static_cast<std::uint8_t>(c >> 16));
    bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(c));
  }
}

// Low byte first, as GIF requires: 640 is written as 0x80, 0x02.
void GifWriter::Put16(int v) {
  bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Each block starts with its length, at most 255, and a zero length ends the list. 600 bytes
// become blocks of 255, 255 and 90.
void GifWriter::PutSubBlocks(const std::vector<std::uint8_t>& data) {
  for (size_t i = 0; i < data.size(); i += 255) {
    size_t n = std::min<size_t>(255, data.size() - i);
    bytes_.push_back(static_cast<std::uint8_t>(n));
    bytes_.insert(bytes_.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + n));
  }
  bytes_.push_back(0);
}

GifWriter::Box GifWriter::Changed(const std::vector<std::uint8_t>& indices) const {
  if (previous_.empty()) return {0, 0, width_, height_};
  // Starts inside out so that the first changed pixel sets all four sides: a lone change at (3, 5)
  // gives {3, 5, 4, 6}. If nothing changes, x0 stays above x1.
  Box b{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      size_t i = static_cast<size_t>(y * width_ + x);
      if (indices[i] == previous_[i]) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
    }
  // A still frame still needs one pixel to carry its delay.
  if (b.x0 >= b.x1) return {0, 0, 1, 1};
  return b;
}

void GifWriter::AddFrame(const std::vector<std::uint8_t>& indices, int delayCs) {
  Box b = Changed(indices);
  bool diff = !previous_.empty();
  bytes_.insert(bytes_.end(), {0x21, 0xF9, 0x04});
  // The first frame has nothing beneath it, so it is written without the transparency flag: 4,
  // then 5 for later frames.
  bytes_.push_back(static_cast<std::uint8_t>((1 << 2) | (diff ? 1 : 0))); // keep the frame, transparency
  Put16(delayCs);
  bytes_.push_back(kTransparent);
  bytes_.push_back(0);
  bytes_.push_back(0x2C);
  Put16(b.x0);
  Put16(b.y0);
  Put16(b.x1 - b.x0);
  Put16(b.y1 - b.y0);
  bytes_.push_back(0); // no local table, not interlaced
  std::vector<std::uint8_t> rect;
  rect.reserve(static_cast<size_t>((b.x1 - b.x0) * (b.y1 - b.y0)));
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      size_t i = static_cast<size_t>(y * width_ + x);
      rect.push_back(diff && indices[i] == previous_[i] ? kTransparent : indices[i]);
    }
  bytes_.push_back(LzwEncoder::kMinCodeSize);
  PutSubBlocks(LzwEncoder::Encode(rect));
  // Keeps the whole frame, not the rectangle, because the next comparison indexes the full canvas.
  previous_ = indices;
}

bool GifWriter::Save(const std::string& file) const {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  // The trailer never enters bytes_, so size() adds one for it.
  out.put(0x3B);
  return static_cast<bool>(out);
}
