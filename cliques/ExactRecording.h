// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExactObserver.h"
#include "IdGraph.h"

namespace cliques {

// One move of the exact listing, with R, P and X as the move leaves them.
struct ExactStep {
  enum class Kind : std::uint8_t { Call, Pivot, Branch, Report, Blocked, Exclude, Return };
  Kind kind = Kind::Call;
  std::size_t call = 0;  // the number of the call the move belongs to, from 1
  std::vector<std::uint32_t> clique, candidates, excluded;
  std::uint32_t node = 0;  // the pivot, the branch's node, the node excluded
  // The candidates a pivot skips, or the excluded nodes that extend a blocked clique.
  std::vector<std::uint32_t> others;
  std::size_t returnsTo = 0;  // after Return: the call that goes on, 0 for none
};

// Keeps the moves of one run of the exact listing: the first StepLimit of them,
// and every call and reported clique however long the run.
class ExactRecording : public ExactObserver {
 public:
  static constexpr std::size_t StepLimit = 20000;

  explicit ExactRecording(std::shared_ptr<const IdGraph> graph) : graph_(std::move(graph)) {}

  const std::vector<std::string>& Names() const { return graph_->names; }
  const std::vector<ExactStep>& Steps() const { return steps_; }
  // Whether Steps() holds every move of the run.
  bool Complete() const { return complete_; }
  std::size_t Calls() const { return calls_; }
  const std::vector<std::vector<std::uint32_t>>& Reported() const { return reported_; }
  // Cliques reported up to and with step i.
  std::size_t ReportedUpTo(std::size_t i) const { return reportedAfter_[i]; }

  void Called(std::span<const std::uint32_t> clique, std::span<const std::uint32_t> candidates,
              std::span<const std::uint32_t> excluded) override;
  void PivotChosen(std::uint32_t pivot, std::span<const std::uint32_t> skipped) override;
  void Branched(std::uint32_t node, std::span<const std::uint32_t> clique,
                std::span<const std::uint32_t> candidates,
                std::span<const std::uint32_t> excluded) override;
  void CliqueReported(std::span<const std::uint32_t> clique) override;
  void Blocked(std::span<const std::uint32_t> clique,
               std::span<const std::uint32_t> excluded) override;
  void Excluded(std::uint32_t node) override;
  void Returned() override;

 private:
  struct Call {
    std::size_t number;
    std::vector<std::uint32_t> clique, candidates, excluded;
  };
  void Keep(ExactStep step);
  // A move with R, P and X of the call under way.
  ExactStep OfCall(ExactStep::Kind kind) const;
  // A move of the call under way that shows a state of its own.
  ExactStep InCall(ExactStep::Kind kind) const;

  std::shared_ptr<const IdGraph> graph_;
  std::vector<ExactStep> steps_;
  std::vector<std::size_t> reportedAfter_;
  std::vector<Call> open_;
  std::vector<std::vector<std::uint32_t>> reported_;
  std::size_t calls_ = 0;
  bool complete_ = true;
};

// Runs the exact listing on graph and keeps its moves.
ExactRecording RecordExactSearch(IdGraph graph);
// The same, keeping the graph shared with whoever else holds it.
ExactRecording RecordExactSearch(std::shared_ptr<const IdGraph> graph);

}  // namespace cliques
