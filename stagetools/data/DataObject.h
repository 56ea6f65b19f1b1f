#pragma once
// Empty base of the library's data objects.

namespace StageTools::Data {

class DataObject {
 public:
  DataObject() = default;
  virtual ~DataObject() = default;
};

}  // namespace StageTools::Data
