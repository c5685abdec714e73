/*
 * Checks the program's PNG icons as files and as pictures. The raw bytes are read for the header,
 * because decoding converts to RGBA and would hide how the file stores its pixels. DecodedImage
 * then gives the pixels, which are sampled at chosen points and judged by the colour ranges in
 * IsRed and IsBeige. A file that cannot be read gives no bytes and a size of 0 x 0, so each test
 * asserts the size before it looks at a pixel.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kIconDir = VARNODEL_ICON_DIR;
// The build supplies the sizes as a comma-separated list, which becomes the initialiser.
constexpr int kThemeSizes[] = {VARNODEL_ICON_SIZES};

// A file that cannot be opened yields an empty vector, not an error.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores numbers with the highest byte first: 00 00 00 C8 gives 200. Each byte is widened
// before its shift. The caller makes sure that at + 3 lies inside `bytes`.
std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

// A PNG file decoded to 8-bit RGBA rows; empty when it cannot be read.
class DecodedImage {
 public:
  explicit DecodedImage(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return;
    // Has to be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, which the index in At relies on.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return;
    // The members are filled only after both steps succeeded, so a failed read leaves width and
    // height at 0.
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_pixels = std::move(pixels);
  }

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // Four bytes per pixel, row after row: in an image 16 wide, (3, 2) starts at (2 * 16 + 3) * 4 =
  // 140. There is no range check; x and y must lie inside the image.
  Rgba At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
  }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<png_byte> m_pixels;
};

// Cannot overlap with IsBeige: red allows at most 80 for blue, beige needs at least 140.
bool IsRed(const Rgba& p) { return p.a == 255 && p.r >= 150 && p.g <= 80 && p.b <= 80; }

struct IconFileCase {
  std::string name;
  std::string path;
  std::uint32_t width;
  std::uint32_t height;
};

std::vector<IconFileCase> IconFiles() {
  // The master is not square, 200 by 199, so width and height are kept apart.
  std::vector<IconFileCase> cases = {{"master", kIconDir + "/varnodel.png", 200, 199}};
  for (int size : kThemeSizes) {
    const auto side = static_cast<std::uint32_t>(size);
    cases.push_back({"hicolor" + std::to_string(size),
                     kIconDir + "/hicolor/varnodel-" + std::to_string(size) + ".png", side, side});
  }
  return cases;
}

std::ostream& operator<<(std::ostream& out, const IconFileCase& icon) { return out << icon.name; }

class IconFileTest : public testing::TestWithParam<IconFileCase> {};

// The file is a PNG of the stated size with 8-bit RGBA pixels (colour type 6), and its
// corners, outside the disc, are fully transparent.
TEST_P(IconFileTest, IsRgbaPngOfItsSizeWithTransparentCorners) {
  const IconFileCase& icon = GetParam();
  const std::vector<unsigned char> bytes = ReadBytes(icon.path);
  // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk: length 4, type 4, data 13
  // and checksum 4. They cover every offset read below.
  ASSERT_GE(bytes.size(), 33u) << icon.path;

  const std::vector<unsigned char> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8), signature);
  EXPECT_EQ(BigEndian32(bytes, 8), 13u) << "IHDR length";
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian32(bytes, 16), icon.width);
  EXPECT_EQ(BigEndian32(bytes, 20), icon.height);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], 6) << "colour type";

  // Decoding the pixels as well shows that the file is intact beyond its header.
  const DecodedImage image(icon.path);
  ASSERT_EQ(image.Width(), static_cast<int>(icon.width));
  ASSERT_EQ(image.Height(), static_cast<int>(icon.height));
  const int right = image.Width() - 1;
  const int bottom = image.Height() - 1;
  for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
    SCOPED_TRACE(testing::Message() << "corner " << x << "," << y);
    EXPECT_EQ(image.At(x, y).a, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconFileTest, testing::ValuesIn(IconFiles()),
                         [](const testing::TestParamInfo<IconFileCase>& param) {
                           return param.param.name;
                         });

// The master shows an opaque beige disc with the red name written across it.
TEST(IconPictureTest, RedNameAcrossBeigeDisc) {
  const DecodedImage image(kIconDir + "/varnodel.png");
  ASSERT_EQ(image.Width(), 200);
  ASSERT_EQ(image.Height(), 199);

  // Above the letters, inside the disc: light, warm and opaque.
  for (auto [x, y] : {std::pair{100, 25}, {100, 175}, {30, 99 - 40}}) {
    SCOPED_TRACE(testing::Message() << "disc at " << x << "," << y);
    const Rgba p = image.At(x, y);
    EXPECT_EQ(p.a, 255);
    EXPECT_GE(p.r, 200);
    EXPECT_TRUE(p.r >= p.g && p.g >= p.b && p.b >= 140) << p.r << "," << p.g << "," << p.b;
  }

  int redPixels = 0;
  // The bounds start inside out, so the first red pixel sets all four. Without any red pixel they
  // stay at 200 and -1 and fail the checks below.
  int left = image.Width();
  int right = -1;
  int top = image.Height();
  int bottom = -1;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (!IsRed(image.At(x, y))) continue;
      ++redPixels;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Bold letters spanning most of the disc's width, in a line through its middle.
  EXPECT_GE(redPixels, 2000);
  EXPECT_LE(left, 30);
  EXPECT_GE(right, 170);
  // The red rows must stay between 60 and 140, a band around the middle row 99.
  EXPECT_GE(top, 60);
  EXPECT_LE(bottom, 140);
}

bool IsBeige(const Rgba& p) {
  return p.a == 255 && p.r >= 200 && p.r >= p.g && p.g >= p.b && p.b >= 140;
}

class SmallIconTest : public testing::TestWithParam<int> {};

// The small sizes show the initial drawn for their size, not the scaled name: a "V" whose arms
// stand apart over beige and meet in red low in the middle of the disc.
TEST_P(SmallIconTest, ShowsTheInitialOnTheDisc) {
  const int size = GetParam();
  const DecodedImage image(kIconDir + "/hicolor/varnodel-" + std::to_string(size) + ".png");
  ASSERT_EQ(image.Width(), size);
  // The points scale with the size, multiplying before the integer division. For 16: middle 7,
  // upper 48 / 10 = 4, lower 1152 / 100 = 11. For 32: 15, 9 and 23.
  const int middle = (size - 1) / 2;
  const int upper = size * 3 / 10;
  const int lower = size * 72 / 100;
  EXPECT_TRUE(IsBeige(image.At(middle, upper))) << "between the arms";
  EXPECT_TRUE(IsRed(image.At(middle, lower))) << "where the arms meet";
  // `upper` serves as column and row at once; the right arm is its mirror image, column 11 for
  // size 16.
  EXPECT_TRUE(IsRed(image.At(upper, upper))) << "the left arm";
  EXPECT_TRUE(IsRed(image.At(size - 1 - upper, upper))) << "the right arm";
  // Two rows above the bottom edge: row 13 for size 16, below the tip at row 11.
  EXPECT_TRUE(IsBeige(image.At(middle, size - 3))) << "the disc below the letter";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallIconTest, testing::Values(16, 22, 24, 32),
                         [](const testing::TestParamInfo<int>& param) {
                           return "px" + std::to_string(param.param);
                         });

}  // namespace
