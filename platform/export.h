#pragma once
// The one symbol a deliverable exports; everything else is hidden by the build.
#define TARVO_EXPORT extern "C" __attribute__((visibility("default")))
