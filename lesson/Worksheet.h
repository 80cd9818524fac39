// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/EditHistory.h"

namespace lesson {

// The kinds of task a worksheet may hold, in the order it holds them.
enum class WorksheetTask { FindClique, IsClique, GreedyFromZero, PairsToCheck, Formula };
inline constexpr int WorksheetTaskKinds = 5;
// How the teacher's choice names the kind.
std::string WorksheetTaskName(WorksheetTask task);

inline constexpr int FewestWorksheetNodes = 5;
inline constexpr int MostWorksheetNodes = 12;
inline constexpr int WorksheetEdgePercent = 50;

struct WorksheetSettings {
  std::uint32_t seed = 0;
  int nodes = 8;
  std::vector<WorksheetTask> tasks;
};

// Why the settings make no worksheet, as the window says it; nothing when they do.
std::optional<std::string> WorksheetProblem(const WorksheetSettings& settings);

struct Worksheet {
  // The random graph of the seed, drawn on a circle.
  graph::BuiltGraph graph;
  std::vector<std::string> heading;
  // Numbered, one entry a task.
  std::vector<std::string> tasks;
  std::vector<std::string> solutionHeading;
  std::vector<std::string> solutions;
};

// The same settings give the same sheet; every answer is computed.
Worksheet MakeWorksheet(const WorksheetSettings& settings);

}  // namespace lesson
