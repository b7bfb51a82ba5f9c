#pragma once
// The files a subcommand reads and writes, compared by identity (device and inode, links resolved),
// so that no run writes over one of its own inputs whatever names it is given.
#include <string>
#include <vector>

namespace tarvo::host {

struct NamedFile {
  std::string role;  // how a message names it: "the reach file", "result table 2"
  std::string path;
};

enum class OutputKind {
  AnyFile,      // the library writes it and never reads it back: a device such as /dev/null will do
  RegularFile,  // it is emptied before the run and read back after it: only a regular file will do
};

// Checked before anything is opened for writing: the first reason why an output cannot be written
// as asked (it has no name, is a folder or, for RegularFile, anything but a regular file, cannot be
// looked at, or is one of the inputs or an earlier output), empty when there is none. Inputs that
// do not exist are passed over: the library reports them.
std::string RefusedOutput(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                          OutputKind kind);

// Why `path` is no regular file (links resolved): "is missing", "is a folder", ...; empty for a
// regular file. `missing` tells the first case from the others.
std::string NotARegularFile(const std::string& path, bool& missing);

}  // namespace tarvo::host
