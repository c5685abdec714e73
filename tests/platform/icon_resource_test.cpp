#include "platform/qt/icon_resource.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "res/resource.h"

namespace {

// The compiled-in pixels are the committed PNG's, decoded and premultiplied at build time.
TEST(IconResourceTest, CompiledPixelsAreThePngsPixels) {
  const IconResource* icon = FindIconResource(IDI_APP);
  ASSERT_NE(icon, nullptr);
  const QImage png(QStringLiteral(VARNODEL_ICON_PNG));
  ASSERT_FALSE(png.isNull()) << VARNODEL_ICON_PNG;
  ASSERT_EQ(icon->image.size(), QSize(200, 199));
  ASSERT_EQ(png.size(), icon->image.size());

  const QImage want = png.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const QImage got = icon->image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  int mismatches = 0;
  for (int y = 0; y < want.height(); ++y) {
    const uchar* a = want.constScanLine(y);
    const uchar* b = got.constScanLine(y);
    for (int x = 0; x < want.width() * 4; ++x) {
      // Premultiplying may round a channel either way.
      if (std::abs(a[x] - b[x]) > 1) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(icon->image.pixelColor(0, 0).alpha(), 0) << "the corners are transparent";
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
