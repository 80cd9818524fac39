// SPDX-License-Identifier: MIT
#include "WindowGuide.h"

namespace lesson {

// Keeps the captions and one-line descriptions of the menu's windows in a table built once, and
// lets GuideOf pick a station's window from it by position.
const std::vector<GuideLine>& WindowGuide() {
  static const std::vector<GuideLine> lines{
      {"Exakte Lösung …", "alle maximalen Cliquen, größte zuerst, und was der Liste fehlt."},
      {"Suche Schritt für Schritt …", "jeder Test der gierigen Suche einzeln, mit Begründung."},
      {"Exakte Suche Schritt für Schritt …", "die exakte Suche Zug um Zug, mit ihrem Aufwand."},
      {"Clique prüfen …", "gewählte Knoten: Clique oder nicht, und welche Kante fehlt."},
      {"Reduktion: Formel → Graph …",
       "macht aus einer Formel einen Graphen und liest Cliquen "
       "als Belegung zurück."},
      {"Wie wächst der Aufwand? …", "die Arbeit der Suchen auf immer größeren Zufallsgraphen."},
      {"Lehrpfad …", "diese Lektion in acht Stationen."},
      {"Arbeitsblatt …", "ein Blatt mit Aufgaben zu einem Zufallsgraphen und den Lösungen."},
  };
  return lines;
}

// The enumerator's value is the index, unchecked: Reduction is 4 and finds the fifth line. A new
// LessonWindow needs its line at the same position, before the lesson and the worksheet, which
// have no enumerator.
const GuideLine& GuideOf(LessonWindow window) {
  // The stations' windows come first in the guide, in the order of LessonWindow.
  return WindowGuide()[static_cast<std::size_t>(window)];
}

}  // namespace lesson
