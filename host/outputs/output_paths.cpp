// Telling whether two names are one file, before either is written.
#include "host/outputs/output_paths.h"

#include <climits>
#include <cstdlib>

#include "host/platform/data_file.h"

namespace host {

namespace {

struct NamedIdentity {
  DataFileIdentity File;
  std::string Path;  // normalised
};

// The absolute path without "." and ".." parts and repeated slashes.
std::string Lexical(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string normal;
  for (const std::string& part : parts) normal += "/" + part;
  return normal.empty() ? "/" : normal;
}

// The path with its folder's links resolved when that folder exists.
std::string Normalised(const std::string& path) {
  std::string lexical = Lexical(path);
  size_t slash = lexical.rfind('/');
  std::string folder = slash == 0 ? "/" : lexical.substr(0, slash);
  char resolved[PATH_MAX];
  if (!realpath(folder.c_str(), resolved)) return lexical;
  std::string base(resolved);
  return (base == "/" ? "" : base) + lexical.substr(slash);
}

NamedIdentity Identify(const std::string& path) {
  return NamedIdentity{IdentityOf(path), Normalised(path)};
}

// Only regular files and names yet to be made are compared.
bool Comparable(const DataFileIdentity& file) { return !file.Present || file.Regular; }

bool SameFile(const NamedIdentity& a, const NamedIdentity& b) {
  if (!Comparable(a.File) || !Comparable(b.File) || a.File.Present != b.File.Present) return false;
  if (a.File.Present) return a.File.SameFile(b.File);
  return a.Path == b.Path;
}

}  // namespace

std::string OutputClash(const std::vector<NamedFile>& inputs,
                        const std::vector<NamedFile>& outputs) {
  std::vector<NamedIdentity> written;
  for (const NamedFile& output : outputs) written.push_back(Identify(output.Path));
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (const NamedFile& input : inputs) {
      if (SameFile(written[i], Identify(input.Path))) {
        return outputs[i].Option + " names " + input.Option + " ('" + input.Path +
               "'); writing it would destroy what the run reads";
      }
    }
    for (size_t j = 0; j < i; ++j) {
      if (SameFile(written[i], written[j])) {
        return outputs[j].Option + " and " + outputs[i].Option + " name the same file ('" +
               outputs[i].Path + "')";
      }
    }
  }
  return "";
}

}  // namespace host
