#pragma once

// A picture compiled into the program: premultiplied RGBA, 8 bits a channel, rows packed
// without padding (width * 4 bytes each), top row first.
struct EmbeddedImage {
  int width;
  int height;
  const unsigned char* pixels;
};
