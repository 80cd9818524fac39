// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// An object made the first time it is used, so that what a user may never open
// costs nothing at start-up. Every access gets the one object; nobody meets a null.
template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<std::unique_ptr<T>()> build) : build_(std::move(build)) {}

  T* get() {
    if (!made_) made_ = build_();
    return made_.get();
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

 private:
  std::function<std::unique_ptr<T>()> build_;
  std::unique_ptr<T> made_;
};

}  // namespace platform
