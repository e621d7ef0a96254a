// The few plain X11 requests that Qt does not offer. Atoms are named by string literals.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform::qt::x11 {

using Numbers = std::initializer_list<std::uint32_t>;

std::uint32_t Atom(std::string_view name);
std::uint32_t IdOf(const QWidget& window);

// Empty if the window has no such property.
std::vector<std::uint32_t> GetProperty(const QWidget& window, std::string_view property);
void SetProperty(const QWidget& window, std::string_view property, std::string_view type,
                 Numbers values);
void DeleteProperty(const QWidget& window, std::string_view property);

void AskManager(const QWidget& window, std::string_view request, Numbers arguments);

std::uint32_t InputFocus();

// In the screen's own pixels.
QPoint CornerOf(const QWidget& window);

}  // namespace platform::qt::x11
