#pragma once

#include <span>

#include "platform/embedded_image.h"

// The application's icon pictures, generated at build time by res/icon/embed_pixels.py.

// The application icon IDI_APP, from res/icon/varnodel.png (200 x 199).
extern const EmbeddedImage kAppIconImage;

// The application icon at the sizes of a window icon and the icon theme, square, smallest
// first: 16, 22, 24 and 32 pixels drawn for their size (the initial on the disc), 48, 64, 128
// and 256 scaled from the master. From res/icon/hicolor/.
extern const std::span<const EmbeddedImage> kAppIconSizes;
