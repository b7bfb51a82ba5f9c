#pragma once
// One call of the land-use grid overlay: the control file "gmix.txt" of the current directory names
// every file; the base raster is copied to a scratch raster, the overlay merged into it, and every
// zone of the zone list tallied into the zone table.
#include <cstdio>

namespace tarvo::overlay {

// Returns false when the call ended early; the reason (and any notes) go to `messages`.
bool dgridmix(std::FILE* messages = stderr);

}  // namespace tarvo::overlay
