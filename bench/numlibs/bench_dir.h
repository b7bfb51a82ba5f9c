#pragma once
// A scratch directory for one benchmark, made the current directory while it exists.
#include "tests/support/work_dir.h"

namespace tarvo::bench {

using BenchDir = tarvo::testing::WorkDir;

}  // namespace tarvo::bench
