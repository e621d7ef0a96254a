// What the layer throws when one of its operations cannot be done.
#pragma once

#include <stdexcept>

namespace platform {

// Unless something traps it, a failure ends the program with its text as the message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
