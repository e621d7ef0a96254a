// Qt's own button and text box, set up as the layer describes them. `parent` owns what is added.
#pragma once

#include <QWidget>

#include "platform/backend.h"

namespace platform::qt {

void AddButtonTo(QWidget& parent, const ButtonSettings& settings);
TextWriter AddTextBoxTo(QWidget& parent, const TextBoxSettings& settings);

}  // namespace platform::qt
