// SPDX-License-Identifier: MIT
#include "GraphFiles.h"

#include <optional>
#include <string>

#include "ExampleGraphs.h"
#include "platform/SaveReasons.h"

namespace graph {

namespace {

using platform::Dialogs;
using platform::FileDialog;

// Moves a graph between the program and three files: a picture, a node list and an edge list.
// Export and import both run one dialog per file in that order, and the helpers report a failure
// themselves instead of returning it. Import therefore judges success by the refreshed node and
// edge counts alone, and falls back to the example graph when either is zero.
const std::string NoticeCaption = "Cliquen-Problem: Meldung";
const std::string FailureCaption = "Cliquen-Problem: Fehler";

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The path passed in already has its extension, so the message names the file that was actually
// tried.
void ReportUnwritable(Dialogs& dialogs, const std::string& path, const std::string& error) {
  dialogs.Message(platform::SaveFailedMessage(path, error), FailureCaption);
}

void ExportPicture(const platform::Picture& picture, Dialogs& dialogs, FileDialog& dialog) {
  const std::optional<std::string> chosen = dialogs.Execute(dialog);
  if (!chosen) return;
  const std::string path = *chosen + ".bmp";
  std::string error;
  if (!picture.SaveToBitmap(path, &error)) ReportUnwritable(dialogs, path, error);
}

void ExportList(const TextList& list, Dialogs& dialogs, FileDialog& dialog) {
  const std::optional<std::string> chosen = dialogs.Execute(dialog);
  if (!chosen) return;
  const std::string path = *chosen + ".txt";
  std::string error;
  if (!list.SaveToFile(path, &error)) ReportUnwritable(dialogs, path, error);
}

// A cancelled dialog and an unreadable picture both give nullopt, but only the latter shows a
// message.
std::optional<platform::Picture> ImportPicture(Dialogs& dialogs, FileDialog& dialog) {
  const std::optional<std::string> chosen = dialogs.Execute(dialog);
  if (!chosen) return std::nullopt;
  std::string error;
  std::optional<platform::Picture> picture = platform::Picture::LoadFromFile(*chosen, &error);
  if (!picture) {
    dialogs.Message("Das Bild " + Quoted(*chosen) + " kann nicht geladen werden: " + error,
                    FailureCaption);
  }
  return picture;
}

// A file that cannot be read, or is too long, leaves the list empty.
void ImportList(TextList& list, const char* kind, Dialogs& dialogs, FileDialog& dialog) {
  const std::optional<std::string> chosen = dialogs.Execute(dialog);
  if (!chosen) return;
  // The line limit keeps the later one-byte count exact: 255 lines still fit, while 256 would wrap
  // to 0 and look like an empty list.
  const platform::LoadResult result = list.LoadFromFile(*chosen, MaxFileLines, MaxLineBytes);
  const std::string file = std::string(kind) + " " + Quoted(*chosen);
  if (result.status == platform::LoadStatus::CannotRead) {
    dialogs.Message(file + " kann nicht gelesen werden: " + result.error, FailureCaption);
  } else if (result.status == platform::LoadStatus::TooManyLines) {
    dialogs.Message(
        file + " hat mehr als " + std::to_string(MaxFileLines) + " Zeilen und wird nicht gelesen!",
        FailureCaption);
  } else if (result.status == platform::LoadStatus::LineTooLong) {
    dialogs.Message(file + " hat eine Zeile mit mehr als " + std::to_string(MaxLineBytes) +
                        " Zeichen und wird nicht gelesen!",
                    FailureCaption);
  }
}

}  // namespace

void ExportGraph(const GraphStore& store, const platform::Picture& picture, Dialogs& dialogs,
                 FileDialog& pictureDialog, FileDialog& textDialog) {
  ExportPicture(picture, dialogs, pictureDialog);
  // Both lists go through the same textDialog, so this message tells the user which one comes
  // next.
  dialogs.Message("Knoten-Datei erstellen!", NoticeCaption);
  ExportList(store.NodeList, dialogs, textDialog);
  dialogs.Message("Kanten-Datei erstellen!", NoticeCaption);
  ExportList(store.EdgeList, dialogs, textDialog);
}

bool ImportGraph(AnalysisStore& store, Dialogs& dialogs, FileDialog& pictureDialog,
                 FileDialog& textDialog,
                 const std::function<void(platform::Picture)>& showPicture) {
  // Cleared before any dialog opens, so that cancelling a list's dialog leaves a count of 0 and
  // not the previous graph's entries.
  store.NodeList.Clear();
  store.EdgeList.Clear();
  dialogs.Message("Graphen öffnen!", NoticeCaption);
  std::optional<platform::Picture> picture = ImportPicture(dialogs, pictureDialog);
  // A missing picture does not stop the import or count against its success; the lists are still
  // asked for.
  if (picture) showPicture(std::move(*picture));
  dialogs.Message("Knoten-Datei öffnen!", NoticeCaption);
  ImportList(store.NodeList, "Die Knoten-Datei", dialogs, textDialog);
  store.RefreshNodeCount();
  dialogs.Message("Kanten-Datei öffnen!", NoticeCaption);
  ImportList(store.EdgeList, "Die Kanten-Datei", dialogs, textDialog);
  store.RefreshEdgeCount();
  if (store.NodeCount != 0 && store.EdgeCount != 0) return true;

  dialogs.Message("Import gescheitert!", FailureCaption);
  // One list may have been filled, for example 5 nodes with the edge dialog cancelled. Without
  // clearing, the example would be appended to those nodes.
  store.NodeList.Clear();
  store.EdgeList.Clear();
  AppendExampleGraph(store, ExampleGraph1());
  // Until this call the counts still describe the failed import, not the example's lists.
  store.RefreshCounts();
  return false;
}

}  // namespace graph
