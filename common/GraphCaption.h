// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "graph/Generators.h"
#include "graph/GraphStore.h"

namespace common {

// What a saved picture names: the graph and its counts as the lists hold
// them, "Beispiel-Graph (1): 9 Knoten, 12 Kanten".
QString GraphCaption(const QString& name, const graph::GraphStore& store);
// A generator's name with what it was given: "Zufallsgraph, n = 8, p = 0,30, Startwert 7".
QString GeneratedName(graph::GeneratorKind kind, const graph::GeneratorParameters& parameters);

}  // namespace common
