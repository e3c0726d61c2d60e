// A rectangle of values, addressed by column from the left and row from the bottom.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/Geometry.h"

namespace Ostrel {

/// Every coordinate of a rectangle: rows from the bottom, each from the left.
class GridCoordinates {
 public:
  struct Iterator {
    Vec2Int operator*() const { return at; }
    void operator++() { at = at.x + 1 < width ? Vec2Int(at.x + 1, at.y) : Vec2Int(0, at.y + 1); }
    bool operator==(const Iterator& other) const { return at.x == other.at.x && at.y == other.at.y; }
    Vec2Int at;
    int width;
  };

  explicit GridCoordinates(Vec2Int size) : _size(size) {}
  Iterator begin() const { return {{0, 0}, _size.x}; }
  Iterator end() const { return {{0, _size.x > 0 ? _size.y : 0}, _size.x}; }

 private:
  Vec2Int _size;
};

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height) : _size(width, height), _values(static_cast<size_t>(width) * height) {}

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2Int Size() const { return _size; }
  bool Contains(Vec2Int at) const { return at.x >= 0 && at.x < _size.x && at.y >= 0 && at.y < _size.y; }
  GridCoordinates Coordinates() const { return GridCoordinates(_size); }

  /// Throws `ArgumentError` outside the grid.
  T& operator[](Vec2Int at) { return _values[IndexOf(at)]; }
  const T& operator[](Vec2Int at) const { return _values[IndexOf(at)]; }

  /// The values in the order of `Coordinates`.
  auto begin() { return _values.begin(); }
  auto end() { return _values.end(); }
  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }

  /// A grid of the same size that holds what `convert` makes of each value.
  template <class Convert>
  auto Map(Convert convert) const {
    Grid<std::invoke_result_t<Convert, const T&>> mapped(_size.x, _size.y);
    for (const Vec2Int at : Coordinates()) mapped[at] = convert((*this)[at]);
    return mapped;
  }

  bool operator==(const Grid&) const = default;

 private:
  size_t IndexOf(Vec2Int at) const {
    if (!Contains(at)) throw ArgumentError("The coordinates lie outside the grid.");
    return static_cast<size_t>(at.y) * _size.x + at.x;
  }

  Vec2Int _size{0};
  std::vector<T> _values;
};

}  // namespace Ostrel
