// Telling whether two names are one file, before either is written.
#include "host/output_paths.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace host {

namespace {

// Reduces each path to an identity, a device and inode pair when something is there and a
// normalised path when nothing is, so that different spellings and links can be matched.
// OutputClash identifies the outputs once, tests each against the inputs and then against the
// outputs before it, and returns the message for the first match. Nothing is created or opened
// along the way.
struct FileIdentity {
  bool Exists = false;
  bool Comparable = false;  // a regular file, or nothing yet
  dev_t Device = 0;
  ino_t Inode = 0;
  std::string Path;  // normalised
};

// The absolute path without "." and ".." parts and repeated slashes.
std::string Lexical(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // With <=, a trailing slash yields one last empty part, which is dropped like those between
  // doubled slashes.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    if (part == "..") {
      // At the root ".." has nothing to remove. "/a/./b//../c" becomes "/a/c".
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
  // Lexical's result starts with '/', so a slash is found; at 0 the folder would come out empty.
  std::string folder = slash == 0 ? "/" : lexical.substr(0, slash);
  char resolved[PATH_MAX];
  if (!realpath(folder.c_str(), resolved)) return lexical;
  std::string base(resolved);
  // The tail keeps its slash, so a root base is dropped to avoid "//name".
  return (base == "/" ? "" : base) + lexical.substr(slash);
}

FileIdentity Identify(const std::string& path) {
  FileIdentity identity;
  identity.Path = Normalised(path);
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    identity.Comparable = true;
    return identity;
  }
  identity.Exists = true;
  identity.Comparable = S_ISREG(info.st_mode);
  identity.Device = info.st_dev;
  identity.Inode = info.st_ino;
  return identity;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (!a.Comparable || !b.Comparable || a.Exists != b.Exists) return false;
  // stat follows links, so symbolic and hard links to one file match here.
  if (a.Exists) return a.Device == b.Device && a.Inode == b.Inode;
  return a.Path == b.Path;
}

}  // namespace

std::string OutputClash(const std::vector<NamedFile>& inputs,
                        const std::vector<NamedFile>& outputs) {
  std::vector<FileIdentity> written;
  for (const NamedFile& output : outputs) written.push_back(Identify(output.Path));
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (const NamedFile& input : inputs) {
      if (SameFile(written[i], Identify(input.Path))) {
        return outputs[i].Option + " names " + input.Option + " ('" + input.Path +
               "'); writing it would destroy what the run reads";
      }
    }
    // Stopping below i tests each pair once and no output against itself.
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
