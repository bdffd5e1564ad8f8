#include "tests/support/temp_folder.h"

#include <stdexcept>

TTempFolder::TTempFolder() : dir_(QDir::tempPath() + "/bolvane-test-XXXXXX") {
  if (!dir_.isValid())
    throw std::runtime_error("cannot make a temporary folder: " + dir_.errorString().toStdString());
  path_ = dir_.path().toStdString();
}
