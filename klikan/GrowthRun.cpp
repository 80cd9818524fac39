// SPDX-License-Identifier: MIT
#include "GrowthRun.h"

#include <utility>

namespace klikan {

// Measures graph after graph on a thread of its own, as long as the allowance lasts. Allow raises
// the allowance, NextAllowed waits for it and uses it up, and each result is queued to receiver_'s
// thread as a copy. The destructor stops the run and joins, so it waits for a measurement under
// way.
GrowthRun::GrowthRun(const cliques::WorkGrowth& start,
                     std::function<void(const cliques::WorkGrowth&)> measured, int allowed)
    : measured_(std::move(measured)),
      allowed_(allowed),
      thread_(&GrowthRun::Measure, this, start) {}

GrowthRun::~GrowthRun() {
  Stop();
  thread_.join();
}

void GrowthRun::Stop() {
  stopped_ = true;
  // Under the lock, the change cannot slip between the waiting thread's test and its sleep, which
  // would lose the wake-up.
  const std::lock_guard lock(mutex_);
  stopping_ = true;
  allowedChanged_.notify_all();
}

void GrowthRun::Allow(int graphs) {
  const std::lock_guard lock(mutex_);
  // Compares before adding, so the sum cannot overflow: were Unlimited 100, then 98 and 5 more
  // would give 100.
  allowed_ = allowed_ > Unlimited - graphs ? Unlimited : allowed_ + graphs;
  allowedChanged_.notify_all();
}

bool GrowthRun::NextAllowed() {
  std::unique_lock lock(mutex_);
  allowedChanged_.wait(lock, [this] { return stopping_ || allowed_ > 0; });
  if (stopping_) return false;
  if (allowed_ != Unlimited) --allowed_;
  return true;
}

void GrowthRun::Measure(cliques::WorkGrowth growth) {
  while (!growth.Finished() && NextAllowed()) {
    growth.MeasureNextGraph();
    QMetaObject::invokeMethod(
        &receiver_,
        [this, copy = growth] {
          // A result queued before Stop may arrive after it and is then dropped.
          if (!stopped_) measured_(copy);
        },
        Qt::QueuedConnection);
  }
  ended_ = true;
}

}  // namespace klikan
