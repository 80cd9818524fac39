#include "klikbau/Unit1.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace {

TEST(BuilderWindow, HasItsCaption) {
  testsupport::ScriptedDialogs dialogs;
  klikbau::TForm1 form(dialogs);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Graphen erstellen"));
}

}  // namespace
