#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "platform/log/Log.h"

/// A growable array list that hands out its own storage: grows by doubling, at least to 32.
template <class T>
class QuickList {
public:
  static constexpr int kInitialCapacity = 8;
  static constexpr int kMinGrowth = 32;

  QuickList() : QuickList(kInitialCapacity) {}
  explicit QuickList(int capacity)
      : buffer(std::make_unique<T[]>(static_cast<size_t>(std::max(capacity, 0)))), capacity_(std::max(capacity, 0)) {}

  std::unique_ptr<T[]> buffer; ///< the storage (may be absent); its first `size` elements are in use
  int size = 0;                ///< elements in use

  int Count() const { return size; }
  int Capacity() const { return buffer ? capacity_ : 0; }

  void Add(T item) {
    if (!buffer || size == capacity_) AllocateMore();
    buffer[static_cast<size_t>(size++)] = std::move(item);
  }
  void AllocateMore() {
    int grown = buffer ? std::max(capacity_ * 2, kMinGrowth) : kMinGrowth;
    Reallocate(grown);
  }
  /// Forgets the elements; the storage keeps them.
  void Clear() { size = 0; }
  void Release() {
    size = 0;
    buffer.reset();
    capacity_ = 0;
  }
  /// Removes the first element equal to `item`.
  void Remove(const T& item) {
    if (!buffer) return;
    for (int i = 0; i < size; ++i)
      if (buffer[static_cast<size_t>(i)] == item) return RemoveAt(i);
  }
  void RemoveAt(int index) {
    if (!buffer || index < 0 || index >= size) return;
    std::move(&buffer[static_cast<size_t>(index) + 1], &buffer[static_cast<size_t>(size)],
              &buffer[static_cast<size_t>(index)]);
    --size;
  }
  /// Shrinks the storage to the elements in use (none when empty).
  void Trim() {
    if (size == 0) return Release();
    if (size < capacity_) Reallocate(size);
  }
  /// The list's own storage, trimmed to `Count` elements: not a copy. Null when empty.
  T* ToArray() {
    Trim();
    return buffer.get();
  }

  /// An index outside 0..Count-1 is refused with an error and reads a default value.
  T Get(int index) const {
    if (!InRange(index)) return T{};
    return buffer[static_cast<size_t>(index)];
  }
  void Set(int index, T value) {
    if (InRange(index)) buffer[static_cast<size_t>(index)] = std::move(value);
  }

private:
  bool InRange(int index) const {
    if (buffer && index >= 0 && index < size) return true;
    platform::Log::Error("QuickList: index " + std::to_string(index) + " is outside 0.." + std::to_string(size - 1));
    return false;
  }
  void Reallocate(int capacity) {
    auto grown = std::make_unique<T[]>(static_cast<size_t>(capacity));
    if (buffer && size > 0) std::move(&buffer[0], &buffer[static_cast<size_t>(size)], &grown[0]);
    buffer = std::move(grown);
    capacity_ = capacity;
  }

  int capacity_ = 0;
};
