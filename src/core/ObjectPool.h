#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Core {

/// Free lists of plain objects, one per type: the last returned is the first taken again.
/// Returned objects are not reset; the taker owns what it takes.
class ObjectPool {
public:
  template <class T>
  static std::unique_ptr<T> Take() {
    std::vector<std::unique_ptr<T>>& list = FreeList<T>();
    if (list.empty()) return CreateInstance<T>();
    std::unique_ptr<T> last = std::move(list.back());
    list.pop_back();
    return last;
  }
  template <class T>
  static void Return(std::unique_ptr<T> obj) {
    if (obj) FreeList<T>().push_back(std::move(obj));
  }
  template <class T>
  static void ReleaseAll() {
    FreeList<T>().clear();
  }
  template <class T>
  static std::unique_ptr<T> CreateInstance() {
    return std::make_unique<T>();
  }
  /// Free objects of type T waiting to be taken.
  template <class T>
  static int FreeCount() {
    return static_cast<int>(FreeList<T>().size());
  }

  static std::unique_ptr<std::vector<std::int64_t>> TakeListLong() { return TakeEmptied<std::vector<std::int64_t>>(); }
  static std::unique_ptr<std::vector<int>> TakeListInt() { return TakeEmptied<std::vector<int>>(); }

private:
  struct AnyList {
    virtual ~AnyList() = default;
  };
  template <class T>
  struct ListOf final : AnyList {
    std::vector<std::unique_ptr<T>> items;
  };

  template <class T>
  static std::vector<std::unique_ptr<T>>& FreeList() {
    std::unique_ptr<AnyList>& slot = m_poolDictionary()[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ListOf<T>>();
    return static_cast<ListOf<T>&>(*slot).items;
  }
  template <class T>
  static std::unique_ptr<T> TakeEmptied() {
    std::unique_ptr<T> list = Take<T>();
    list->clear();
    return list;
  }
  /// Made empty on first use, alive for the whole run.
  static std::unordered_map<std::type_index, std::unique_ptr<AnyList>>& m_poolDictionary() {
    static std::unordered_map<std::type_index, std::unique_ptr<AnyList>> pools;
    return pools;
  }
};

} // namespace Core
