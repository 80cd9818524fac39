// SPDX-License-Identifier: MIT
#include "cliques/CliqueSearch.h"
#include "graph/CurrentGraph.h"
#include "platform/TextList.h"
