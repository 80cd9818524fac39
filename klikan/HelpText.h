// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace klikan {

// The help window's text, line by line: the explanations, then how to reach us.
QStringList HelpTextLines();

}  // namespace klikan
