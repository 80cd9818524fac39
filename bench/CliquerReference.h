// SPDX-License-Identifier: MIT
#pragma once

// Cliquer's exact search behind a plain C interface: its headers are C only.
#ifdef __cplusplus
extern "C" {
#endif

struct CliquerGraph;

// ends holds edgeCount pairs of node numbers below n.
struct CliquerGraph* CliquerGraphNew(int n, const int* ends, int edgeCount);
void CliquerGraphFree(struct CliquerGraph* graph);
// The size of the largest clique, in Cliquer's own default order (greedy colouring).
int CliquerLargestSize(struct CliquerGraph* graph);

#ifdef __cplusplus
}
#endif
