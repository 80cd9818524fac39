// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// An object made the first time it is used, so that what a user may never open
// costs nothing at start-up. Every access gets the one object; nobody meets a null.
template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<std::unique_ptr<T>()> build) : build_(std::move(build)) {}

  T* get() {
    if (!made_) {
      made_ = build_();
      for (const auto& then : whenBuilt_) then(*made_);
      whenBuilt_.clear();
    }
    return made_.get();
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

  bool IsBuilt() const { return made_ != nullptr; }

  // Runs then on the object as soon as it is made, or at once if it is.
  void WhenBuilt(std::function<void(T&)> then) {
    if (made_) {
      then(*made_);
    } else {
      whenBuilt_.push_back(std::move(then));
    }
  }

 private:
  std::function<std::unique_ptr<T>()> build_;
  std::vector<std::function<void(T&)>> whenBuilt_;
  std::unique_ptr<T> made_;
};

}  // namespace platform
