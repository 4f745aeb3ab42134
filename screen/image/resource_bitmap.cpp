#include "screen/image/resource_bitmap.h"

#include <map>
#include <mutex>

#include "screen/image/resource_decode.h"

namespace {

// The kept pictures. A map's elements stay where they are as it grows, so
// the references handed out stay valid; the lock makes a first use from two
// threads safe, though the searches run on one.
struct Kept {
  std::mutex lock;
  std::map<int, Picture> pictures;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

}  // namespace

const Picture& BitmapResource(int id) {
  static const Picture none;
  if (id <= 0 || id > 0xFFFF) return none;
  Kept& kept = TheKept();
  std::lock_guard<std::mutex> hold(kept.lock);
  auto it = kept.pictures.find(id);
  if (it == kept.pictures.end()) it = kept.pictures.emplace(id, DecodeBitmapResource(id)).first;
  return it->second;
}

Picture LoadBitmapResource(int id) { return BitmapResource(id); }

void ForgetBitmapResources() {
  Kept& kept = TheKept();
  std::lock_guard<std::mutex> hold(kept.lock);
  kept.pictures.clear();
}
