// The stretches of the settings service: the files a stretch has locked and
// read, their changes, and the one replacement of each at the stretch's end.
#include "host/settings/profile_session.h"

#include <cstring>
#include <list>

#include "host/settings/profile_lock.h"

namespace host {
namespace {

struct Stretch {
  std::list<StretchFile> Files;  // a list: a file's place never moves
  std::string Notice;            // a failure to tell once the stretch has ended
  bool NoticeGiven = false;      // a failure has been told (or is to be) in this run
};

// Never destroyed: the program's last stretch may end as it exits.
Stretch& TheStretch() {
  static Stretch* stretch = new Stretch;
  return *stretch;
}

}  // namespace

StretchFile& FileInStretch(const std::string& path) {
  Stretch& stretch = TheStretch();
  for (StretchFile& file : stretch.Files) {
    if (file.Path == path) return file;
  }
  StretchFile& file = stretch.Files.emplace_back();
  file.Path = path;
  file.Lock = LockProfile(path);
  file.Read = ReadProfileFile(path, &file.Stored, &file.Reason);
  if (file.Read == ProfileRead::Failed) file.Stored.clear();
  file.Text = file.Stored;
  return file;
}

void NoteSaveFailure(const std::string& file, const std::string& reason) {
  Stretch& stretch = TheStretch();
  if (stretch.NoticeGiven) return;
  stretch.NoticeGiven = true;
  stretch.Notice = "The settings could not be saved in " + file + ": " + reason +
                   ".\nThe game goes on, but changed settings and new high scores "
                   "may not be kept.";
}

std::string SaveProfileStretch() {
  Stretch& stretch = TheStretch();
  if (stretch.Files.empty() && stretch.Notice.empty()) return "";
  std::list<StretchFile> files;
  files.swap(stretch.Files);
  for (StretchFile& file : files) {
    if (file.Changed()) {
      if (int error = ReplaceProfileFile(file.Path, file.Text)) {
        NoteSaveFailure(file.Path, std::strerror(error));
      }
    }
    UnlockProfile(file.Lock);
  }
  std::string notice;
  notice.swap(stretch.Notice);
  return notice;
}

void ResetProfileWriteNotice() {
  Stretch& stretch = TheStretch();
  stretch.NoticeGiven = false;
  stretch.Notice.clear();
}

}  // namespace host
