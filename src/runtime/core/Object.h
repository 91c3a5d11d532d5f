// The lifetime model. Display objects, models, controllers and shared records derive from Object, are created with
// make<T>() and are held as Ref<T> or Weak<T>. An object that loses its last Ref is freed at the end of the loop's
// turn, so a handler may close its own window and go on running. Objects belong to the loop's thread.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace tillora {

template <class T>
class Ref;
template <class T>
class Weak;
template <class T, class... Args>
Ref<T> make(Args&&... args);

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Frees the objects that have lost their last Ref. The loop calls this between turns.
  static void collect();
  static size_t liveCount();

 protected:
  Object();
  // The second half of construction, run by make(). Unlike a constructor it may call overridable hooks.
  virtual void init() {}

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;
  template <class T, class... Args>
  friend Ref<T> make(Args&&... args);

  void retain() const { ++refs_; }
  void release() const {
    if (--refs_ == 0) discard();
  }
  void discard() const;
  const std::shared_ptr<const Object*>& weakCell() const;

  mutable int refs_ = 1;  // The first count is make()'s.
  mutable bool discarded_ = false;
  mutable std::shared_ptr<const Object*> weakCell_;
};

[[noreturn]] void throwEmptyRef();

// A strong reference. Using an empty one throws. T may be incomplete where a Ref is only stored, copied or dropped.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object) : Ref(object, object) {}
  Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
  Ref(Ref&& other) noexcept { swap(other); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return pointer_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer_) throwEmptyRef();
    return pointer_;
  }
  explicit operator bool() const { return pointer_ != nullptr; }

  // The same object as a U, or an empty Ref when it is no U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(pointer_), object_);
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object_ == other.object_;
  }
  bool operator==(const T* other) const { return pointer_ == other; }
  // An arbitrary order, so that a Ref can be the key of a map.
  bool operator<(const Ref& other) const { return std::less<const Object*>()(object_, other.object_); }

 private:
  template <class U>
  friend class Ref;
  template <class U>
  friend class Weak;

  Ref(T* pointer, const Object* object) : pointer_(pointer), object_(pointer ? object : nullptr) {
    if (object_) object_->retain();
  }
  void swap(Ref& other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(object_, other.object_);
  }

  T* pointer_ = nullptr;
  const Object* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

// A reference that does not keep its object alive. It reads as empty from the moment the last Ref goes.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Weak(U* object) : Weak(Ref<T>(object)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& object) : pointer_(object.pointer_) {
    if (object) cell_ = object.object_->weakCell();
  }

  T* get() const { return cell_ && *cell_ && (*cell_)->refs_ > 0 ? pointer_ : nullptr; }
  Ref<T> lock() const { return get() ? Ref<T>(pointer_, *cell_) : Ref<T>(); }
  T* operator->() const {
    if (!get()) throwEmptyRef();
    return pointer_;
  }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* pointer_ = nullptr;
  std::shared_ptr<const Object*> cell_;
};

template <class T>
Weak(T*) -> Weak<T>;

// Creates an object: runs its constructor, then its init().
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  Ref<T> object(new T(std::forward<Args>(args)...));
  Object& base = *object;
  base.release();
  base.init();
  return object;
}

}  // namespace tillora
