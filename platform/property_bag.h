// PropertyBag: the saved properties of one control, as its host's definition holds them.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/value.h"

namespace platform {

// Keys are matched without regard to case.
class PropertyBag {
 public:
  PropertyBag(std::initializer_list<std::pair<std::string_view, Value>> entries = {});

  Value Read(std::string_view key, const Value& default_value) const;
  // A value equal to its default is left out.
  void Write(std::string_view key, const Value& value, const Value& default_value);

  friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

 private:
  std::map<std::string, Value> values_;
};

}  // namespace platform
