// SPDX-License-Identifier: MIT
#include "SaveReasons.h"

#include <cerrno>

namespace platform {

// Turns error numbers into German sentences for the user and builds the message of a failed save.
// The system's own numbers are positive, so the negative one added here cannot clash with them.
std::string ReasonText(int errorNumber) {
  switch (errorNumber) {
    case NotARegularFile:
      return "Das ist keine gewöhnliche Datei.";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr frei.";
    case EDQUOT:
      return "Der Speicherplatz, der dir zusteht, ist voll.";
    case EFBIG:
      return "Die Datei wäre zu groß.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EACCES:
    case EPERM:
      return "Dafür fehlt dir die Berechtigung.";
    case ENAMETOOLONG:
      return "Der Name ist zu lang.";
    case EISDIR:
      return "Das ist ein Ordner.";
    case ENOENT:
      return "Die Datei oder ihr Ordner fehlt.";
    case ENOTDIR:
      return "Ein Teil des Pfads ist kein Ordner.";
    case ELOOP:
      return "Die Verknüpfungen führen im Kreis oder sind zu viele.";
    case EMLINK:
      return "Die Datei hat zu viele Namen.";
    case ETXTBSY:
      return "Die Datei wird gerade als Programm ausgeführt.";
    case EIO:
      return "Der Datenträger meldet einen Fehler.";
    default:
      // A number without a sentence of its own is still named: 22 gives "Das System meldet den
      // Fehler Nummer 22."
      return "Das System meldet den Fehler Nummer " + std::to_string(errorNumber) + ".";
  }
}

// The error is text, not a number; a sentence such as ReasonText returns fits as the third line.
// The path goes in unchanged.
std::string SaveFailedMessage(const std::string& path, const std::string& error) {
  return "Speichern gescheitert!\nDie Datei \"" + path + "\" kann nicht geschrieben werden.\n" +
         error;
}

}  // namespace platform
