// SPDX-License-Identifier: MIT
#include "platform/BitmapCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/TempFolder.h"

namespace {

// Every seed of the fuzz target with its verdict: empty for a whole bitmap,
// else the reason the check gives.
const std::map<std::string, std::string> Verdicts = {
    {"bitfields32.bmp", ""},
    {"core1.bmp", ""},
    {"pal8.bmp", ""},
    {"rgb24.bmp", ""},
    {"rgb24_topdown.bmp", ""},
    {"rle8.bmp", ""},
    // Qt fills what the runs leave out, so run-length data needs no size of its own.
    {"rle8_size0.bmp", ""},
    {"core1_cut.bmp", "Die Bitmap-Datei ist unvollständig"},
    {"rgb24_topdown_cut.bmp", "Die Bitmap-Datei ist unvollständig"},
    {"rle8_size_beyond.bmp", "Die Bitmap-Datei ist unvollständig"},
    {"rgb24_height0.bmp", "Die Bitmap hat keine Größe"},
    {"rle8_width0.bmp", "Die Bitmap hat keine Größe"},
    {"rle8_height0.bmp", "Die Bitmap hat keine Größe"},
    {"rgb24_topdown_huge.bmp", "Die Bitmap ist zu groß"},
    {"rgb24_depth0.bmp", "Unbekannte Farbtiefe der Bitmap"},
    {"rgb24_depth2.bmp", "Unbekannte Farbtiefe der Bitmap"},
    {"rgb24_depth64.bmp", "Unbekannte Farbtiefe der Bitmap"},
    {"rgb24_jpeg.bmp", "Nicht unterstützte Bitmap-Kompression"},
    {"header20.bmp", "Unbekannter Bitmap-Kopf"},
};

TEST(BitmapCheck, EverySeedGetsItsVerdict) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KLIK_BITMAP_SEEDS)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++seeds;
    const auto verdict = Verdicts.find(name);
    ASSERT_NE(verdict, Verdicts.end()) << "a seed without a verdict in this table";
    std::string why;
    EXPECT_EQ(platform::IsWholeBitmap(testsupport::ReadBytes(entry.path().string()), &why),
              verdict->second.empty());
    EXPECT_EQ(why, verdict->second);
  }
  EXPECT_EQ(seeds, static_cast<int>(Verdicts.size())) << "a verdict without its seed";
}

}  // namespace
