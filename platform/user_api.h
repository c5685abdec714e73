#pragma once

#include "platform/win_vocabulary.h"

// Free functions of the layer beside the system's (LoadIcon, DrawIcon, GetSystemMetrics,
// InitCommonControlsEx come with the vocabulary).

// Lets dialogs host embedded controls: nothing for the layer to do.
void AfxEnableControlContainer();
