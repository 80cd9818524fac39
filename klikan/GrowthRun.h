// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "cliques/WorkGrowth.h"

namespace klikan {

// Measures the graphs of a growth run one after the other on a thread of its
// own: a dense graph takes the exact listing a good part of a second, which
// the window's event loop must not wait for. After each graph the run hands
// a copy of where it stands to the thread that made it, through that thread's
// event queue.
class GrowthRun {
 public:
  static constexpr int Unlimited = INT_MAX;

  // measured is called on the making thread after each graph, never after Stop.
  // The run measures at most allowed graphs before it waits for Allow.
  GrowthRun(const cliques::WorkGrowth& start,
            std::function<void(const cliques::WorkGrowth&)> measured, int allowed = Unlimited);
  // Waits for the graph being measured, if any.
  ~GrowthRun();
  GrowthRun(const GrowthRun&) = delete;
  GrowthRun& operator=(const GrowthRun&) = delete;

  // Returns at once; the graph being measured is finished on the run's thread and dropped.
  void Stop();
  void Allow(int graphs);
  // Whether the run's thread has nothing more to do, so that destroying it waits for nothing.
  bool Ended() const { return ended_; }

 private:
  void Measure(cliques::WorkGrowth growth);
  // Waits for a graph allowed; false once stopped.
  bool NextAllowed();

  std::function<void(const cliques::WorkGrowth&)> measured_;
  // Lives on the making thread; the copies reach it as queued calls, which
  // go with it when the run is destroyed.
  QObject receiver_;
  bool stopped_ = false;  // read and written on the making thread only
  std::mutex mutex_;
  std::condition_variable allowedChanged_;
  int allowed_;
  bool stopping_ = false;
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

}  // namespace klikan
