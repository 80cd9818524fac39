// SPDX-License-Identifier: MIT
#include "platform/PictureBox.h"
