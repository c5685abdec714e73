#include "platform/qt/icon_resource.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "res/icon_pixels.h"
#include "res/resource.h"

namespace {

// Channels of `got` that differ from the PNG's premultiplied pixels by more than rounding.
int Mismatches(const QImage& png, const QImage& got) {
  const QImage want = png.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const QImage have = got.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  int mismatches = 0;
  for (int y = 0; y < want.height(); ++y) {
    const uchar* a = want.constScanLine(y);
    const uchar* b = have.constScanLine(y);
    for (int x = 0; x < want.width() * 4; ++x) {
      // Premultiplying may round a channel either way.
      if (std::abs(a[x] - b[x]) > 1) ++mismatches;
    }
  }
  return mismatches;
}

// The compiled-in pixels are the committed PNG's, decoded and premultiplied at build time.
TEST(IconResourceTest, CompiledPixelsAreThePngsPixels) {
  const IconResource* icon = FindIconResource(IDI_APP);
  ASSERT_NE(icon, nullptr);
  const QImage png(QStringLiteral(VARNODEL_ICON_PNG));
  ASSERT_FALSE(png.isNull()) << VARNODEL_ICON_PNG;
  ASSERT_EQ(icon->image.size(), QSize(200, 199));
  ASSERT_EQ(png.size(), icon->image.size());
  EXPECT_EQ(Mismatches(png, icon->image), 0);
  EXPECT_EQ(icon->image.pixelColor(0, 0).alpha(), 0) << "the corners are transparent";
}

// Every size of the icon theme is compiled in, smallest first, with the committed pixels.
TEST(IconResourceTest, CompiledSizesAreTheThemesPictures) {
  const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  ASSERT_EQ(kAppIconSizes.size(), std::size(sizes));
  for (std::size_t i = 0; i < kAppIconSizes.size(); ++i) {
    const EmbeddedImage& picture = kAppIconSizes[i];
    SCOPED_TRACE(sizes[i]);
    ASSERT_EQ(picture.width, sizes[i]);
    ASSERT_EQ(picture.height, sizes[i]);
    const QImage png(QStringLiteral(VARNODEL_ICON_HICOLOR_DIR "/varnodel-%1.png").arg(sizes[i]));
    ASSERT_EQ(png.size(), QSize(sizes[i], sizes[i]));
    const QImage got(picture.pixels, picture.width, picture.height, picture.width * 4,
                     QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(Mismatches(png, got), 0);
  }
}

// The standard size is the picture drawn for 32 pixels, and a window gets the sizes of a
// window icon.
TEST(IconResourceTest, StandardSizeAndWindowPicturesAreTheCompiledSizes) {
  const IconResource* icon = FindIconResource(IDI_APP);
  ASSERT_NE(icon, nullptr);
  const QImage& standard = icon->Standard();
  ASSERT_EQ(standard.size(), QSize(kStandardIconSize, kStandardIconSize));
  EXPECT_EQ(standard.constBits(), kAppIconSizes[3].pixels) << "not the 32-pixel drawing";
  // Every compiled size up to 128 pixels; the theme's 256 stays out of the window's icon.
  const std::vector<QImage>& pictures = icon->WindowPictures();
  ASSERT_EQ(pictures.size(), kAppIconSizes.size() - 1);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].constBits(), kAppIconSizes[i].pixels) << i;
  }
  EXPECT_EQ(pictures.back().width(), kLargestWindowIconSize);
}

TEST(IconResourceTest, StandardSizeIsScaledOnceAndKept) {
  const IconResource* icon = FindIconResource(IDI_APP);
  ASSERT_NE(icon, nullptr);
  const QImage& standard = icon->Standard();
  EXPECT_EQ(standard.size(), QSize(kStandardIconSize, kStandardIconSize));
  EXPECT_EQ(&icon->Standard(), &standard);
  EXPECT_EQ(FindIconResource(IDI_APP), icon);
  EXPECT_EQ(FindIconResource(IDI_APP + 1), nullptr);
}

}  // namespace
