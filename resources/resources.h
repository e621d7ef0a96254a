// The artwork that is compiled into the program.
#pragma once

#include "platform/picture.h"
#include "platform/picture_formats.h"

namespace resources {

// The files of this folder, byte for byte; the build writes their definitions.
extern const platform::Bytes kWizardAloneFile;
extern const platform::Bytes kWizardSpeakingFile;
extern const platform::Bytes kIconFile;

// Both 499 x 233 pixels, on pure green. The second adds the empty speech bubble.
inline platform::Picture WizardAlone() { return platform::DecodeBitmap(kWizardAloneFile); }
inline platform::Picture WizardSpeaking() { return platform::DecodeBitmap(kWizardSpeakingFile); }

inline platform::Picture Icon() { return platform::DecodeIcon(kIconFile); }

}  // namespace resources
