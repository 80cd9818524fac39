// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "SearchExplanation.h"
#include "SearchRecording.h"

namespace cliques {

// The steps of a recorded search as a table to hand out: step, start node, K,
// candidate, answer and the clique recorded at that step. Names as nameText
// gives them; both files are UTF-8.

// Separated by ";", lines ending in CR LF, as spreadsheets open it.
std::string ProtocolCsv(const SearchRecording& recording, const NameText& nameText);
// A page that needs nothing beside it and prints on A4.
std::string ProtocolHtml(const SearchRecording& recording, const NameText& nameText);

}  // namespace cliques
