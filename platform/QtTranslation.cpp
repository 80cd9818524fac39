// SPDX-License-Identifier: MIT
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

// Loads the German catalogue from Qt's own translations directory. The static's initialiser runs
// at the first call only, so the application object must exist by then, and a failed load is not
// tried again.
void InstallGermanQtTexts() {
  static const bool installed = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(translator);
  }();
  (void)installed;
}

}  // namespace platform
