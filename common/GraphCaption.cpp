// SPDX-License-Identifier: MIT
#include "GraphCaption.h"

#include "platform/GermanNumbers.h"

namespace common {

namespace {

// Builds the German texts that name a graph, one from a stored graph's counts and one from a
// generator's parameters. Neither keeps state: each call reads its arguments and returns a new
// string. Counted picks the singular for exactly 1, so 0 takes the plural, as in "0 Kanten".
QString Counted(std::size_t count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

QString Chance(int percent) {
  return QString::fromStdString(platform::DecimalComma(percent / 100.0, 2));
}

}  // namespace

QString GraphCaption(const QString& name, const graph::GraphStore& store) {
  return name + QStringLiteral(": ") + Counted(store.NodeList.Count(), "Knoten", "Knoten") +
         QStringLiteral(", ") + Counted(store.EdgeList.Count(), "Kante", "Kanten");
}

QString GeneratedName(graph::GeneratorKind kind, const graph::GeneratorParameters& parameters) {
  using graph::GeneratorKind;
  const QString name = QString::fromStdString(graph::GeneratorName(kind));
  switch (kind) {
    case GeneratorKind::Random:
      // Each arg() fills the lowest marker still open, so the calls must stand in the order of the
      // numbers in the text.
      return QStringLiteral("%1, n = %2, p = %3, Startwert %4")
          .arg(name)
          .arg(parameters.nodes)
          .arg(Chance(parameters.percent))
          .arg(parameters.seed);
    case GeneratorKind::PlantedClique:
      return QStringLiteral("%1, n = %2, p = %3, Clique aus %4 Knoten, Startwert %5")
          .arg(name)
          .arg(parameters.nodes)
          .arg(Chance(parameters.percent))
          .arg(parameters.cliqueSize)
          .arg(parameters.seed);
    case GeneratorKind::Multipartite:
      return QStringLiteral("%1, %2 Teile zu je %3 Knoten")
          .arg(name)
          .arg(parameters.parts)
          .arg(parameters.partSize);
    // Each kind without a case of its own is named by its node count alone, so a new kind with
    // further parameters needs a case to show them.
    default:
      return QStringLiteral("%1, n = %2").arg(name).arg(parameters.nodes);
  }
}

}  // namespace common
