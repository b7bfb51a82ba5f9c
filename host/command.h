#pragma once
// Each subcommand of the host lives in its own cmd_*.cpp and registers itself here, so that
// a new library's subcommand is added without touching the others.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "platform/library_loader.h"

namespace tarvo::host {

using CommandSetup = std::function<void(CLI::App& app)>;

struct CommandRegistration {
  CommandRegistration(int order, CommandSetup setup);
};

// Loads a deliverable as an outside host would: by file name, from the host's library folder
// (build/lib beside build/bin, or the folder named by --lib-dir).
platform::LoadedLibrary LoadDeliverable(const std::string& deliverable, std::string& error);

// Exit code that the subcommand's callback sets for main to return.
void SetExitCode(int code);

}  // namespace tarvo::host
