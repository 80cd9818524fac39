// SPDX-License-Identifier: MIT
#include "cliques/CliqueSearch.h"
#include "graph/CurrentGraph.h"
#include "platform/Canvas.h"
#include "platform/TextList.h"
