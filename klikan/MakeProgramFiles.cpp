// SPDX-License-Identifier: MIT
// Draws the files klikan reads from its folder: the pictures of the two example
// graphs and the program icon. Run by the build: MakeProgramFiles <folder>.
#include <QApplication>
#include <QImageWriter>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ProgramIcons.h"
#include "graph/ExamplePictures.h"
#include "platform/Picture.h"

namespace {

bool SavePicture(const platform::Picture& picture, const std::filesystem::path& path) {
  std::string error;
  if (picture.SaveToBitmap(path.string(), &error)) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return false;
}

bool SaveIcon(const std::filesystem::path& path) {
  QImageWriter writer(QString::fromStdString(path.string()), "ico");
  if (writer.write(common::KlikanIcon(32))) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), writer.errorString().toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  // Text needs a window system only for its fonts; none is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::filesystem::path folder(argv[1]);
  bool ok = SavePicture(graph::ExampleGraph1Picture(), folder / "beispiel-graph_01.bmp");
  ok = SavePicture(graph::ExampleGraph2Picture(), folder / "beispiel-graph_02.bmp") && ok;
  ok = SaveIcon(folder / "icon.ico") && ok;
  return ok ? 0 : 1;
}
