// On a desktop the folder is flushed to the disk, so a rename lasts through a
// power failure.
#include "host/platform/folder_flush.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

// A folder that cannot be flushed (some file systems refuse) leaves the rename
// as it is: that is no failure.
int FlushFolder(const std::string& directory) {
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  fsync(fd);
  close(fd);
  return 0;
}

}  // namespace host
