#pragma once
// Start-up and shut-down of the farm data model, run once when the farm-model library loads and
// when it unloads: every data class is registered by class name (so that object streams and
// AddNewChildByName can create it), the built-in product tables are filled and the start-up
// objects are created; shut-down frees them in reverse order. Registrations are not undone.
#include <span>

#include "platform/component.h"

namespace tarvo::farm {

class TFarmDataV6;
class TCustDB;

// Runs the start-up once (later calls do nothing) and tells whether it completed; it never throws.
bool FarmLibraryStartup();
// Frees the start-up objects and releases the strings of the model state and the product tables'
// names; nothing when not started.
void FarmLibraryShutdown();
bool FarmLibraryStarted();

// The classes the start-up registers, in registration order (TFarmV6, which is abstract, is not
// among them).
std::span<const platform::ClassInfo* const> StartupClasses();

// Start-up objects that nothing else uses: an empty farm and an empty custom product database
// (null while the library is not started).
TFarmDataV6* StartupFarm();
TCustDB* StartupCustomDatabase();

}  // namespace tarvo::farm
