#pragma once
// A setting kept in a public field whose writes of a new value are counted (Owner::NoteChange()), so that
// work kept from before (the canvases' draw list, button tints) can tell cheaply that it still holds.
// Reads as the value itself.
namespace platform {

template <class T, class Owner>
class NotedField {
 public:
  NotedField(const T& v) : v_(v) {}  // NOLINT: assigned and read as a plain T
  NotedField(const NotedField&) = default;
  // A value copied from another field (a.fontSize = b.fontSize, a whole colour block) is a write too.
  NotedField& operator=(const NotedField& o) { return *this = o.v_; }
  NotedField& operator=(const T& v) {
    if (!(v == v_)) {
      v_ = v;
      Owner::NoteChange();
    }
    return *this;
  }
  operator const T&() const { return v_; }  // NOLINT
  const T& get() const { return v_; }

 private:
  T v_;
};

}  // namespace platform
