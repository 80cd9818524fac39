// SPDX-License-Identifier: MIT
#include "WindowRegistry.h"

#include <algorithm>

namespace klikan {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<WindowDescriptor>& Registry() {
  // A function-local static is built on its first call, so registrations in other source files can
  // run in whatever order their statics are initialised and still find a constructed vector.
  static std::vector<WindowDescriptor> registry;
  return registry;
}

}  // namespace

QChar WindowDescriptor::AccessKey() const {
  const qsizetype ampersand = caption.indexOf(QLatin1Char('&'));
  // A caption without "&", or with it as the last character, gives a null QChar.
  return ampersand >= 0 && ampersand + 1 < caption.size() ? caption[ampersand + 1].toLower()
                                                          : QChar();
}

WindowRegistration::WindowRegistration(WindowDescriptor descriptor) {
  std::vector<WindowDescriptor>& registry = Registry();
  // Equal ranks keep their order of arrival: 60 put into 50, 60, 70 lands just before 70.
  const auto after = std::upper_bound(
      registry.begin(), registry.end(), descriptor.order,
      [](int order, const WindowDescriptor& registered) { return order < registered.order; });
  registry.insert(after, std::move(descriptor));
}

const std::vector<WindowDescriptor>& RegisteredWindows() {
  return Registry();
}

}  // namespace klikan
