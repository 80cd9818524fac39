// SPDX-License-Identifier: MIT
// Draws the menu icons of both programs into a hicolor icon tree:
// MakeMenuIcons <folder> writes <folder>/hicolor/<N>x<N>/apps/<program>.png.
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ProgramIcons.h"

namespace {

// Renders both programs' icons at each size and saves them as PNG files, with the exit code
// telling whether all were written.
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

bool SaveIcon(const QImage& image, const std::filesystem::path& path) {
  std::error_code ec;
  // The error code keeps this from throwing. If the folder is missing afterwards, the writer fails
  // and reports it.
  std::filesystem::create_directories(path.parent_path(), ec);
  QImageWriter writer(QString::fromStdString(path.string()), "png");
  if (writer.write(image)) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), writer.errorString().toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    // Wrong usage returns 2, to tell it apart from 1 for an icon that could not be written.
    return 2;
  }
  bool ok = true;
  for (int size : Sizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
    // SaveIcon stands before && ok, so the remaining icons are still written after a failure.
    ok = SaveIcon(common::KlikanIcon(size), apps / "klikan.png") && ok;
    ok = SaveIcon(common::KlikbauIcon(size), apps / "klikbau.png") && ok;
  }
  return ok ? 0 : 1;
}
