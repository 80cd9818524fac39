#include "klikbau/Unit1.h"

#include <gtest/gtest.h>

namespace {

TEST(BuilderWindow, HasItsCaption) {
  klikbau::TForm1 form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Graphen erstellen"));
}

}  // namespace
