// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SearchRecording.h"

namespace cliques {

// How a node's name appears in a text: a window shortens long names, a saved
// protocol keeps them whole. The result is UTF-8.
using NameText = std::function<std::string(const std::string& name)>;

// The clique text of these nodes of the recording, each name as nameText gives it.
std::string CliqueText(const SearchRecording& recording, std::span<const std::uint32_t> nodes,
                       const NameText& nameText);

// What happens before the first round: the nodes without edges leave.
std::string ExplainStart(const SearchRecording& recording, const NameText& nameText);

// Every move of step i in its order: the test, its answer, and what the
// search does next because of it (record, drop, end of the round).
std::vector<std::string> ExplainStep(const SearchRecording& recording, std::size_t i,
                                     const NameText& nameText);

// How the replay shows a candidate of B at a step.
enum class CandidateLook {
  Rejected,  // tested in this pass and left out
  UnderTest,
  ToTest,
};
CandidateLook LookOf(const SearchStep& step, std::size_t place);

// Said when another order's largest recorded clique is larger than the given order's.
std::optional<std::string> LargerCliqueNote(const SearchRecording& given,
                                            const SearchRecording& reordered);

}  // namespace cliques
