#pragma once

#include <span>

// A picture compiled into the program: premultiplied RGBA, 8 bits a channel, rows packed
// without padding (width * 4 bytes each), top row first.
struct EmbeddedImage {
  int width;
  int height;
  const unsigned char* pixels;
};

// The application icon IDI_APP, generated at build time from res/icon/varnodel.png.
extern const EmbeddedImage kAppIconImage;

// The application icon at the sizes of a window icon and the icon theme, square, smallest
// first: 16, 22, 24 and 32 pixels drawn for their size (the initial on the disc), 48, 64, 128
// and 256 scaled from the master. Generated at build time from res/icon/hicolor/.
extern const std::span<const EmbeddedImage> kAppIconSizes;
