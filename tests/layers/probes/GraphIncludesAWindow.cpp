// SPDX-License-Identifier: MIT
#include "klikan/Unit1.h"
