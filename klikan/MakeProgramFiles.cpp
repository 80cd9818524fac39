// Draws the files klikan reads from its folder: the pictures of the two example
// graphs and the program icon. Run by the build: MakeProgramFiles <folder>.
#include <QApplication>
#include <QImageWriter>
#include <cstdio>
#include <filesystem>
#include <string>

#include "graph/ExamplePictures.h"
#include "platform/Canvas.h"
#include "platform/Colours.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace {

// A clique of four in the look of the drawing surface: red discs on a framed white square.
platform::Picture DrawIcon() {
  platform::Picture icon(32, 32);
  platform::Canvas canvas = icon.GetCanvas();
  canvas.Rectangle(0, 0, 32, 32);
  constexpr int Corners[4][2] = {{8, 8}, {23, 8}, {8, 23}, {23, 23}};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      canvas.MoveTo(Corners[i][0], Corners[i][1]);
      canvas.LineTo(Corners[j][0], Corners[j][1]);
    }
  }
  canvas.SetBrushColour(platform::clRed);
  for (const auto& corner : Corners) {
    canvas.Ellipse(corner[0] - 4, corner[1] - 4, corner[0] + 5, corner[1] + 5);
  }
  return icon;
}

bool SavePicture(platform::PictureBox& surface, const std::filesystem::path& path) {
  std::string error;
  if (surface.GetPicture().SaveToBitmap(path.string(), &error)) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return false;
}

bool SaveIcon(const std::filesystem::path& path) {
  QImageWriter writer(QString::fromStdString(path.string()), "ico");
  if (writer.write(DrawIcon().Image())) return true;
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
  platform::PictureBox surface(nullptr);
  graph::DrawExampleGraph1(surface);
  bool ok = SavePicture(surface, folder / "beispiel-graph_01.bmp");
  graph::DrawExampleGraph2(surface);
  ok = SavePicture(surface, folder / "beispiel-graph_02.bmp") && ok;
  ok = SaveIcon(folder / "icon.ico") && ok;
  return ok ? 0 : 1;
}
