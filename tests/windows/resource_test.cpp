// The resources of the built programs, read back the way Windows reads them: the version block
// through the version library, the icon directory and pictures, and the manifest.

#include "res/resource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "res/version.h"
#include "tests/windows/utf8_text.h"

namespace {

struct ProgramCase {
  const char* name;
  const wchar_t* path;
  const wchar_t* fileName;     // InternalName and OriginalFilename
  const wchar_t* description;  // FileDescription
  bool commonControls6;        // the manifest asks for the common controls 6 and DPI awareness
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// Gives each test two views of one program: the raw version block for VerQueryValueW, and the file
// mapped as a module for the resource lookups.
class ProgramResourcesTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    const DWORD size = GetFileVersionInfoSizeW(GetParam().path, nullptr);
    // A fatal failure in SetUp skips the test body but not TearDown, so the module can still be
    // null there.
    ASSERT_GT(size, 0u) << "no version block in " << Narrow(GetParam().path);
    m_versionBlock.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(GetParam().path, 0, size, m_versionBlock.data()));
    // Mapped as data, the program is not run and its imports are not resolved; only its resources
    // can be read.
    m_module = LoadLibraryExW(GetParam().path, nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(m_module, nullptr) << "cannot load " << Narrow(GetParam().path);
  }

  void TearDown() override {
    if (m_module != nullptr) FreeLibrary(m_module);
  }

  // The text of one key of the version block's string table, or nothing.
  std::wstring VersionString(const wchar_t* key) {
    // The table's name is the language and code page in hex: 0411 is Japanese and 03a4 is 932. It
    // has to agree with the pair that StringTableAndTranslation reads from the Translation value.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041103a4\\") + key;
    void* value = nullptr;
    UINT length = 0;
    // A missing key and an empty value both come back as an empty string, so a comparison with the
    // expected text fails instead of reading a null pointer.
    if (!VerQueryValueW(m_versionBlock.data(), path.c_str(), &value, &length) || length == 0) {
      return {};
    }
    // VerQueryValueW returns a pointer into m_versionBlock; the copy frees the caller from the
    // block's lifetime.
    return std::wstring(static_cast<const wchar_t*>(value));
  }

  // The bytes of a resource, empty when there is none.
  std::vector<unsigned char> Resource(LPCWSTR type, LPCWSTR name, WORD language) {
    const HRSRC found = FindResourceExW(m_module, type, name, language);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(m_module, found);
    // The locked pointer leads into the mapped module and dies with FreeLibrary, so the bytes are
    // copied out.
    const auto* data = static_cast<const unsigned char*>(LockResource(loaded));
    return std::vector<unsigned char>(data, data + SizeofResource(m_module, found));
  }

  // Must not be resized after SetUp: the pointers VerQueryValueW hands out point into it.
  std::vector<unsigned char> m_versionBlock;
  HMODULE m_module = nullptr;
};

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
// The resource types, in the wide form of their names.
const LPCWSTR kIconType = MAKEINTRESOURCEW(3);        // RT_ICON
const LPCWSTR kGroupIconType = MAKEINTRESOURCEW(14);  // RT_GROUP_ICON
const LPCWSTR kVersionType = MAKEINTRESOURCEW(16);    // RT_VERSION
const LPCWSTR kManifestType = MAKEINTRESOURCEW(24);   // RT_MANIFEST
constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

TEST_P(ProgramResourcesTest, FixedPartOfTheVersionBlock) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(m_versionBlock.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO info;
  // Copied into a local structure, so the fields are read without relying on the alignment of a
  // byte vector.
  std::memcpy(&info, value, sizeof info);
  EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
  // Each half packs two 16-bit numbers, the first in the high word: 1 and 2 would give 0x00010002.
  // Major and minor form the upper half of the version, patch and tweak the lower.
  const DWORD most = (VARNODEL_VERSION_MAJOR << 16) | VARNODEL_VERSION_MINOR;
  const DWORD least = (VARNODEL_VERSION_PATCH << 16) | VARNODEL_VERSION_TWEAK;
  EXPECT_EQ(info.dwFileVersionMS, most);
  EXPECT_EQ(info.dwFileVersionLS, least);
  EXPECT_EQ(info.dwProductVersionMS, most);
  EXPECT_EQ(info.dwProductVersionLS, least);
  EXPECT_EQ(info.dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(info.dwFileFlags, 0u);
  EXPECT_EQ(info.dwFileOS, 0x4u);
  EXPECT_EQ(info.dwFileType, 0x1u);
  // The block is resource 1 of type 16, in Japanese.
  EXPECT_FALSE(Resource(kVersionType, MAKEINTRESOURCEW(1), kJapanese).empty());
}

// The Translation value tells readers which string table to open, so it is checked together with
// the strings found under that language and code page.
TEST_P(ProgramResourcesTest, StringTableAndTranslation) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(
      VerQueryValueW(m_versionBlock.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // A translation is two 16-bit words, language first and code page second, so four bytes hold
  // exactly one pair.
  ASSERT_EQ(length, 4u) << "one translation";
  WORD translation[2];
  std::memcpy(translation, value, sizeof translation);
  EXPECT_EQ(translation[0], 0x0411);
  EXPECT_EQ(translation[1], 0x03A4);

  const std::wstring version = Widen(VARNODEL_VERSION_TEXT);
  EXPECT_EQ(VersionString(L"FileVersion"), version);
  EXPECT_EQ(VersionString(L"ProductVersion"), version);
  EXPECT_EQ(VersionString(L"InternalName"), GetParam().fileName);
  EXPECT_EQ(VersionString(L"OriginalFilename"), GetParam().fileName);
  EXPECT_EQ(VersionString(L"ProductName"), L"Varnodel");
  EXPECT_EQ(Narrow(VersionString(L"FileDescription")), Narrow(GetParam().description));
  // These two texts need only be present; their wording is left open.
  EXPECT_FALSE(VersionString(L"CompanyName").empty());
  EXPECT_FALSE(VersionString(L"LegalCopyright").empty());
}

// The directory lists the pictures Windows chooses from; each is there and loads as an icon of
// its size, the 256 px one of Explorer's large views among them.
TEST_P(ProgramResourcesTest, IconSizes) {
  const std::vector<unsigned char> directory =
      Resource(kGroupIconType, MAKEINTRESOURCEW(IDI_APP), kJapanese);
  // The header takes six bytes: three little-endian words for a reserved zero, the type and the
  // number of entries. This check comes first because the word helper does no bounds checking.
  ASSERT_GE(directory.size(), 6u);
  const auto word = [&directory](std::size_t at) {
    return static_cast<unsigned>(directory[at] | (directory[at + 1] << 8));
  };
  EXPECT_EQ(word(0), 0u);
  EXPECT_EQ(word(2), 1u) << "an icon, not a cursor";
  const unsigned count = word(4);
  // Each entry takes 14 bytes, so seven pictures need 6 + 14 * 7 = 104 bytes. An exact match also
  // keeps the reads in the loop below within the directory.
  ASSERT_EQ(directory.size(), 6u + 14u * count);

  std::set<std::pair<int, int>> sizes;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 14 * i;
    // One byte cannot hold 256, so the format stores that size as 0.
    const int width = directory[entry] == 0 ? 256 : directory[entry];
    const int height = directory[entry + 1] == 0 ? 256 : directory[entry + 1];
    sizes.insert({width, height});
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    // Within an entry, the word at offset 6 is the colour depth and the word at offset 12 is the
    // resource id of the picture itself.
    EXPECT_EQ(word(entry + 6), 32u) << "32 bits per pixel, with alpha";
    std::vector<unsigned char> picture =
        Resource(kIconType, MAKEINTRESOURCEW(word(entry + 12)), kJapanese);
    ASSERT_FALSE(picture.empty());
    // Windows reads the large views' pictures as PNG; the small ones are bitmaps.
    const bool png =
        picture.size() >= 8 && std::memcmp(picture.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
    // The equality works both ways: the 200 and 256 px pictures must be PNG, and those of 64 px
    // and below must not be.
    EXPECT_EQ(png, width >= 200) << "PNG-compressed exactly from 200 px up";
    // TRUE asks for an icon rather than a cursor, and 0x00030000 is the icon format version the
    // function expects. The size comes from the directory entry.
    const HICON icon = CreateIconFromResourceEx(picture.data(), static_cast<DWORD>(picture.size()),
                                                TRUE, 0x00030000, width, height, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    // An icon without a colour bitmap keeps both of its halves in the mask, which is then twice as
    // tall; the width is the same in either bitmap.
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, width);
    // GetIconInfo creates new bitmaps that the caller owns; destroying the icon does not free
    // them.
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  // A set makes the order of the directory irrelevant, while a missing or an additional size still
  // fails. The 200 px picture is not square.
  const std::set<std::pair<int, int>> expected = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                                  {64, 64}, {200, 199}, {256, 256}};
  EXPECT_EQ(sizes, expected);
}

TEST_P(ProgramResourcesTest, Manifest) {
  // Looked up as US English, unlike the icons and the version block, which are looked up as
  // Japanese.
  const std::vector<unsigned char> bytes = Resource(kManifestType, MAKEINTRESOURCEW(1), kEnglishUs);
  ASSERT_FALSE(bytes.empty()) << "manifest 1 in language 1033";
  const std::string text(bytes.begin(), bytes.end());
  const auto has = [&text](const char* part) { return text.find(part) != std::string::npos; };
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\""));
  EXPECT_TRUE(has("<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"));
  EXPECT_TRUE(has("<requestedExecutionLevel level=\"asInvoker\""));
  const bool commonControls6 = GetParam().commonControls6;
  // Comparing with the flag also checks absence: the command-line program's manifest must contain
  // none of these three entries.
  EXPECT_EQ(has("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), commonControls6);
  EXPECT_EQ(has(">PerMonitorV2, PerMonitor</dpiAwareness>"), commonControls6);
  EXPECT_EQ(has(">true/pm</dpiAware>"), commonControls6);
  EXPECT_EQ(text.find('@'), std::string::npos) << "every placeholder is filled";

  // The loader accepts it: an activation context is made from it, its dependencies found.
  ACTCTXW context{};
  context.cbSize = sizeof context;
  // This flag makes lpResourceName count; the manifest is then taken from that resource of the
  // file in lpSource.
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = GetParam().path;
  context.lpResourceName = MAKEINTRESOURCEW(1);
  const HANDLE activation = CreateActCtxW(&context);
  EXPECT_NE(activation, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  // CreateActCtxW reports failure with INVALID_HANDLE_VALUE, not null, and only a real context may
  // be released.
  if (activation != INVALID_HANDLE_VALUE) ReleaseActCtx(activation);
}

// Every test above runs once per program, and the case's name becomes the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Windows, ProgramResourcesTest,
                         ::testing::Values(ProgramCase{"Calculator", VARNODEL_CALCULATOR_EXE,
                                                       L"Varnodel.exe", L"当選確率の計算", true},
                                           ProgramCase{"CommandLine", VARNODEL_CALC_EXE,
                                                       L"varnodel-calc.exe",
                                                       L"当選確率の計算 (コマンドライン)", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
