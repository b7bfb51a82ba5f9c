#include "host/file_checks.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;

// What stat says of a path, links resolved; nullopt when it does not exist (also a dangling link).
struct Looked {
  std::optional<struct stat> info;
  std::string error;  // why it could not be looked at, other than not existing
};

Looked Look(const std::string& path) {
  Looked l;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    l.info = info;
  } else if (errno != ENOENT) {
    l.error = std::strerror(errno);
  }
  return l;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Two names of files that do not exist yet name one file when they resolve to one path.
bool SamePath(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec1), ec1);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec2), ec2);
  return !ec1 && !ec2 && pa == pb;
}

std::string Named(const NamedFile& f) { return f.role + " (" + f.path + ")"; }

}  // namespace

std::string RefusedOutput(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                          OutputKind kind) {
  std::vector<Looked> looked;
  for (const NamedFile& out : outputs) {
    if (out.path.empty()) return out.role + " has no name";
    const Looked l = Look(out.path);
    if (!l.error.empty()) return Named(out) + " cannot be used: " + l.error;
    if (l.info && S_ISDIR(l.info->st_mode)) return Named(out) + " is a folder";
    if (l.info && kind == OutputKind::RegularFile && !S_ISREG(l.info->st_mode))
      return Named(out) + " is not a regular file";
    for (const NamedFile& in : inputs) {
      const Looked i = Look(in.path);
      if (l.info && i.info && SameIdentity(*l.info, *i.info)) return Named(out) + " is " + in.role;
    }
    for (std::size_t j = 0; j < looked.size(); ++j) {
      const bool same = l.info && looked[j].info
                            ? SameIdentity(*l.info, *looked[j].info)
                            : !l.info && !looked[j].info && SamePath(out.path, outputs[j].path);
      if (same) return Named(out) + " is also " + outputs[j].role;
    }
    looked.push_back(l);
  }
  return {};
}

std::string NotARegularFile(const std::string& path, bool& missing) {
  const Looked l = Look(path);
  missing = !l.info && l.error.empty();
  if (missing) return "is missing";
  if (!l.info) return "cannot be looked at: " + l.error;
  if (S_ISDIR(l.info->st_mode)) return "is a folder";
  return S_ISREG(l.info->st_mode) ? "" : "is not a regular file";
}

}  // namespace tarvo::host
