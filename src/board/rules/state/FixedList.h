// A short list that lives inside its owner, so that a cell copies without touching the heap and a board
// copy allocates only the one block of its grid.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/base/Errors.h"

namespace Tamsel {

template <class T, size_t Capacity>
class FixedList {
 public:
  using value_type = T;

  FixedList() = default;
  FixedList(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T* begin() { return _items.data(); }
  T* end() { return _items.data() + _size; }
  const T* begin() const { return _items.data(); }
  const T* end() const { return _items.data() + _size; }
  T& operator[](size_t index) { return _items[index]; }
  const T& operator[](size_t index) const { return _items[index]; }

  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  void Add(const T& item) {
    if (_size == Capacity) throw InvalidOperationError("The list is full.");
    _items[_size++] = item;
  }
  void RemoveAt(size_t index) {
    std::move(begin() + index + 1, end(), begin() + index);
    --_size;
  }
  void Remove(const T& item) { _size = static_cast<uint8_t>(std::remove(begin(), end(), item) - begin()); }

  bool operator==(const FixedList& other) const { return std::ranges::equal(*this, other); }

 private:
  std::array<T, Capacity> _items{};
  uint8_t _size = 0;
};

}  // namespace Tamsel
