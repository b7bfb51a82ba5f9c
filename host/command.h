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

// Exit codes every subcommand uses.
constexpr int kExitOk = 0;       // the call produced its result
constexpr int kExitFailed = 1;   // the library ran but did not produce its result
constexpr int kExitUsage = 2;    // bad arguments, or the library cannot be loaded
constexpr const char* kExitCodesHelp =
    "Exit status: 0 the result was produced, 1 the library did not produce it (its message is on "
    "standard error), 2 bad arguments or the library cannot be loaded.";

// Runs a library call with what it writes to the file descriptor `fd` caught, passes that on to
// standard error, and returns it, so that the subcommand can tell from the library's own closing
// line whether the call produced its result (the entry points return nothing). A library that
// writes its messages to standard output has them moved to standard error, beside the host's.
std::string CallCatching(int fd, const std::function<void()>& call);
inline std::string CallCatchingErrors(const std::function<void()>& call) { return CallCatching(2, call); }

}  // namespace tarvo::host
