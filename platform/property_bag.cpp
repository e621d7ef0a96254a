#include "platform/property_bag.h"

#include <cctype>

namespace platform {
namespace {

std::string LowerCase(std::string_view key) {
  std::string lower;
  for (const char letter : key) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lower;
}

}  // namespace

PropertyBag::PropertyBag(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [key, value] : entries) values_[LowerCase(key)] = value;
}

Value PropertyBag::Read(std::string_view key, const Value& default_value) const {
  const auto found = values_.find(LowerCase(key));
  return found == values_.end() ? default_value : found->second;
}

void PropertyBag::Write(std::string_view key, const Value& value, const Value& default_value) {
  if (value == default_value) {
    values_.erase(LowerCase(key));
  } else {
    values_[LowerCase(key)] = value;
  }
}

}  // namespace platform
