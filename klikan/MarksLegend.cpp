// SPDX-License-Identifier: MIT
#include "MarksLegend.h"

#include <algorithm>

#include "MarkColours.h"
#include "platform/QtColour.h"

namespace klikan {

namespace {

// Turns the marks on the drawing into legend entries: each group of nodes is named by its colour,
// each gap gets a fixed text, and repeats are dropped. Groups come before gaps, each in order of
// first appearance.
QString MarkName(const platform::MarkStyle& style) {
  struct Named {
    platform::MarkStyle style;
    const char* name;
  };
  static constexpr Named Names[] = {{FoundMark, "Clique aus der Liste"},
                                    {ExactMark, "Clique der exakten Lösung"},
                                    {ReplayCliqueMark, "Clique der Suche"},
                                    {ReplayCandidateMark, "Kandidat im Test"},
                                    {CheckMark, "geprüfte Knoten"}};
  for (const Named& named : Names) {
    // Only the colour is compared and the first match wins, so two marks of the same colour would
    // share a name.
    if (named.style.colour == style.colour) return QString::fromUtf8(named.name);
  }
  return QStringLiteral("markierte Knoten");
}

}  // namespace

std::vector<common::LegendEntry> MarksLegend(const graph::Choice& choice) {
  std::vector<common::LegendEntry> legend;
  const auto add = [&legend](const platform::Colour& colour, const QString& text) {
    const common::LegendEntry entry{platform::ToQColor(colour), text};
    // Colour and text must both agree: two FoundMark groups and three gaps of one colour give two
    // entries.
    const bool known = std::any_of(legend.begin(), legend.end(), [&entry](const auto& other) {
      return other.colour == entry.colour && other.text == entry.text;
    });
    if (!known) legend.push_back(entry);
  };
  for (const graph::MarkedNodes& group : choice.groups)
    add(group.style.colour, MarkName(group.style));
  for (const graph::MarkedGap& gap : choice.gaps)
    add(gap.colour, QStringLiteral("gestrichelt: fehlende Kante"));
  return legend;
}

}  // namespace klikan
