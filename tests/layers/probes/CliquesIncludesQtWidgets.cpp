// SPDX-License-Identifier: MIT
#include <QWidget>
