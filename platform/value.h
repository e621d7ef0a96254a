// What is known only at run time: values of any kind, and objects whose members go by name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "platform/failure.h"
#include "platform/picture.h"

namespace platform {

class Object;

using Value = std::variant<std::int16_t, std::int32_t, float, Picture, Object*>;

// Each fails on a value that is of another sort or does not fit.
std::int16_t ToInt16(const Value& value);
std::int32_t ToInt32(const Value& value);
Picture ToPicture(const Value& value);
Object& ToObject(const Value& value);

// An object lacks the member that was named, or the member refuses what it was given.
class MemberFailure : public Failure {
 public:
  explicit MemberFailure(std::string_view member);
};

// Has no members until a derived class gives it some.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual Value Get(std::string_view member);
  virtual void Let(std::string_view member, const Value& value);
  virtual void Call(std::string_view member, std::span<const Value> arguments);

 protected:
  // A value in twips that `member` was given, in pixels; `member` refuses anything else.
  static int AcceptTwips(std::string_view member, const Value& twips);
};

}  // namespace platform
