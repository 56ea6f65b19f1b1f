#pragma once
// Where an archive entry is written inside the target directory.
#include <string>

#include "platform/services/ZipArchive.h"

namespace StageTools::IO {

// Gives targetDirectory joined with the entry's name. Refuses, with an error text naming the
// entry, every entry that could land outside targetDirectory: a symbolic link, a name that
// is empty, absolute, has a drive letter, a backslash or a ".." segment. "." segments and
// repeated slashes are dropped. relativeOut, when given, receives the cleaned name alone.
bool ResolveArchiveEntryPath(const std::string& targetDirectory, const Engine::ZipEntry& entry, std::string& fullPath,
                             std::string& error, std::string* relativeOut = nullptr);

}  // namespace StageTools::IO
