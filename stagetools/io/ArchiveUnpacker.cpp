/*
 * Maps the error codes to fixed texts; a value outside the enumeration gives "Unknown".
 */
#include "stagetools/io/ArchiveUnpacker.h"

namespace StageTools::IO {

const char* ArchiveUnpackErrorName(ArchiveUnpackError error) {
  switch (error) {
    case ArchiveUnpackError::Canceled: return "Canceled";
    case ArchiveUnpackError::IOException: return "IOException";
  }
  return "Unknown";
}

}  // namespace StageTools::IO
