// SPDX-License-Identifier: MIT
#include "VersionNotes.h"

namespace klikan {

// Builds the notes anew at each call, one list entry per line, with a rule of 63 dashes under the
// heading.
QStringList VersionNoteLines() {
  // KLIK_VERSION is joined to its neighbours at compile time, so it must be defined as a string
  // literal.
  return {
      QStringLiteral("Versionshinweise:"),
      QString(63, u'-'),
      QString(),
      QStringLiteral("- Version " KLIK_VERSION " des Lehrprogramms zum Cliquen-Problem."),
      QStringLiteral("- klikan: Beispiel-Graphen oder eigener Graph bis 15 Knoten."),
      QStringLiteral("- Cliquen suchen, Wiederholungen entfernen, sortieren, sichern."),
      QStringLiteral("- Entscheidung: Gibt es eine Clique mit mindestens k Knoten?"),
      QStringLiteral("- Heuristik: Ein Zufallslauf zählt die Besuche der Knoten."),
      QStringLiteral("- Export/Import: Bild-, Knoten-, Kanten-Datei (auch klikbau)."),
  };
}

}  // namespace klikan
