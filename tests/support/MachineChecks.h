#pragma once
// What a test needs from the machine beyond the project's packages. Each check gives the
// reason to skip, empty when the machine has it:
//
//   PROUD_SKIP_UNLESS(TestSupport::NeedCommand("openssl"));
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace TestSupport {

inline std::string NeedCommand(const std::string& command) {
  const std::string probe = "command -v " + command + " >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0 ? "" : "needs the '" + command + "' command, which is not installed";
}

}  // namespace TestSupport

// Skips the test with the reason when the reason is not empty.
#define PROUD_SKIP_UNLESS(reasonExpression)                    \
  do {                                                         \
    const std::string proudSkipReason = (reasonExpression);    \
    if (!proudSkipReason.empty()) GTEST_SKIP() << proudSkipReason; \
  } while (false)
