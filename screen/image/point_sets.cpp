#include "screen/image/point_sets.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace {

// In 64 bits, so that the neighbours of a point at the end of the int range
// can be named: they are never in a list.
using Key = std::pair<int64_t, int64_t>;

Key KeyOf(POINT p) { return Key{p.x, p.y}; }

}  // namespace

void BoundaryPoints(const std::vector<POINT>& points, std::vector<POINT>& out) {
  std::set<Key> present;
  for (POINT p : points) present.insert(KeyOf(p));
  std::vector<POINT> boundary;
  for (POINT p : points) {
    const Key k = KeyOf(p);
    const bool inner = present.count(Key{k.first - 1, k.second}) &&
                       present.count(Key{k.first + 1, k.second}) &&
                       present.count(Key{k.first, k.second - 1}) &&
                       present.count(Key{k.first, k.second + 1});
    if (!inner) boundary.push_back(p);
  }
  out = std::move(boundary);
}

void ExtremePoints(const std::vector<POINT>& points, std::vector<POINT>& out) {
  // For each row its least and greatest x; for each column its least and
  // greatest y.
  std::map<LONG, std::pair<LONG, LONG>> rows;
  std::map<LONG, std::pair<LONG, LONG>> columns;
  for (POINT p : points) {
    auto r = rows.emplace(p.y, std::make_pair(p.x, p.x)).first;
    r->second.first = std::min(r->second.first, p.x);
    r->second.second = std::max(r->second.second, p.x);
    auto c = columns.emplace(p.x, std::make_pair(p.y, p.y)).first;
    c->second.first = std::min(c->second.first, p.y);
    c->second.second = std::max(c->second.second, p.y);
  }
  std::vector<POINT> extreme;
  std::set<Key> taken;
  for (POINT p : points) {
    const auto& row = rows[p.y];
    const auto& column = columns[p.x];
    const bool outer = p.x == row.first || p.x == row.second || p.y == column.first ||
                       p.y == column.second;
    if (outer && taken.insert(KeyOf(p)).second) extreme.push_back(p);
  }
  out = std::move(extreme);
}
