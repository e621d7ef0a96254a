/*
 * Takes run-time values apart by the type they hold and throws Failure if it is the wrong one.
 * Numbers of three types meet in ToNumber and are then rounded and checked for range. Object's own
 * members refuse every name, so a derived class overrides just those it supports.
 */
#include "platform/value.h"

#include <string>
#include <utility>

#include "platform/units.h"

namespace platform {
namespace {

// A double holds each of the three types exactly, so nothing is lost before rounding.
double ToNumber(const Value& value) {
  if (const auto* number = std::get_if<std::int16_t>(&value)) return *number;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* number = std::get_if<float>(&value)) return *number;
  throw Failure("A value is not a number.");
}

}  // namespace

std::int16_t ToInt16(const Value& value) {
  const std::int32_t whole = ToInt32(value);
  // 40000 passes ToInt32 but is stopped here, before the cast could change it.
  if (!std::in_range<std::int16_t>(whole)) throw Failure("A number does not fit into 16 bits.");
  return static_cast<std::int16_t>(whole);
}

std::int32_t ToInt32(const Value& value) { return RoundToInt32(ToNumber(value)); }

Picture ToPicture(const Value& value) {
  if (const auto* picture = std::get_if<Picture>(&value)) return *picture;
  throw Failure("A value is not a picture.");
}

Object& ToObject(const Value& value) {
  if (const auto* object = std::get_if<Object*>(&value)) return **object;
  throw Failure("A value is not an object.");
}

MemberFailure::MemberFailure(std::string_view member)
    : Failure("The member " + std::string(member) + " is missing or refuses its value.") {}

Value Object::Get(std::string_view member) { throw MemberFailure(member); }

void Object::Let(std::string_view member, const Value& /*value*/) { throw MemberFailure(member); }

void Object::Call(std::string_view member, std::span<const Value> /*arguments*/) {
  throw MemberFailure(member);
}

int Object::AcceptTwips(std::string_view member, const Value& twips) {
  try {
    return TwipsToPixels(ToNumber(twips));
  } catch (const Failure&) {
    // A value of the wrong type and a number too large both end here, so the caller learns which
    // member refused.
    throw MemberFailure(member);
  }
}

}  // namespace platform
