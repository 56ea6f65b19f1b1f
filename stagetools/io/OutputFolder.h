#pragma once
// A folder that files are written into by relative path, never through a symbolic link that
// already exists below it: each folder on the way is opened without following links (and
// made when missing), and each file is removed first and then created anew, exclusively, so
// neither a link at its name nor another hard link to the old file is written through. The
// folder itself may be reached through links.
#include <string>

#include "platform/engine/FileHandle.h"

namespace StageTools::IO {

class OutputFolder {
 public:
  explicit OutputFolder(std::string path);

  // A new, empty file at relative ('/'-separated, without empty, "." or ".." segments),
  // replacing whatever file or link had that name; not open, with the error text, when it
  // cannot be made.
  Engine::FileHandle CreateFile(const std::string& relative, std::string& error);

 private:
  // The folder holding relative's last segment, opened; the last one opened is kept, as
  // archives list the files of one folder together.
  bool OpenParent(const std::string& relative, std::string& error);

  std::string path;
  std::string parentName;  // relative path of the folder in parent; "" for the folder itself
  Engine::FileHandle parent;
};

}  // namespace StageTools::IO
