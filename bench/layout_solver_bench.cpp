// Cost of the constraint solver on a screen's worth of constraints (see the header).
#include "LayoutSolverScreen.hpp"

using namespace layout_solver_floor;

BENCHMARK(BM_SolveScreenFromScratch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveAfterContainerWidthMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveAfterTopMoves)->Unit(benchmark::kMicrosecond);
