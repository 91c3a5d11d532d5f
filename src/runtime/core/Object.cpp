#include "runtime/core/Object.h"

#include <stdexcept>
#include <vector>

namespace tillora {
namespace {

size_t liveObjects = 0;

// Never destroyed, because static Refs are still being dropped while the program exits.
std::vector<const Object*>& discardedObjects() {
  static auto* objects = new std::vector<const Object*>();
  return *objects;
}

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() {
  --liveObjects;
  if (weakCell_) *weakCell_ = nullptr;
}

void Object::collect() {
  auto& objects = discardedObjects();
  while (!objects.empty()) {
    const Object* object = objects.back();
    objects.pop_back();
    if (object->refs_ > 0) {
      object->discarded_ = false;  // A running handler took hold of it again.
    } else {
      if (object->weakCell_) *object->weakCell_ = nullptr;
      delete object;
    }
  }
}

size_t Object::liveCount() { return liveObjects; }

void Object::discard() const {
  if (!std::exchange(discarded_, true)) discardedObjects().push_back(this);
}

const std::shared_ptr<const Object*>& Object::weakCell() const {
  if (!weakCell_) weakCell_ = std::make_shared<const Object*>(this);
  return weakCell_;
}

void throwEmptyRef() { throw std::logic_error("an empty reference was used"); }

}  // namespace tillora
