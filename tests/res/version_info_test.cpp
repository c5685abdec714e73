/*
 * Checks the version resource and manifest constants against the version file and against fixed
 * numbers and texts. The tests read the version file at run time and compare it with the version
 * macros, the numeric version fields and the version strings, so a version changed in one of these
 * places but not in the others fails here. The rest pins the resource identifiers, the name of the
 * string table and the markup of the manifest.
 */
#include "res/version_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string VersionFileText() {
  std::ifstream in(VARNODEL_VERSION_FILE);
  std::string line;
  // Only the first line counts. If the file cannot be opened the line stays empty, which the
  // caller's ASSERT_FALSE reports.
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::string Dotted(const VersionNumber& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch) +
         "." + std::to_string(v.tweak);
}

// Numbers and texts of the block all come from res/version.txt.
TEST(VersionInfoTest, VersionsAgreeWithTheVersionFile) {
  const std::string version = VersionFileText();
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(VARNODEL_VERSION_TEXT, version);

  EXPECT_EQ(kProgramVersion.major, VARNODEL_VERSION_MAJOR);
  EXPECT_EQ(kProgramVersion.minor, VARNODEL_VERSION_MINOR);
  EXPECT_EQ(kProgramVersion.patch, VARNODEL_VERSION_PATCH);
  EXPECT_EQ(kProgramVersion.tweak, VARNODEL_VERSION_TWEAK);
  EXPECT_EQ(kVersionInfo.fileVersion, kProgramVersion);
  EXPECT_EQ(kVersionInfo.productVersion, kProgramVersion);
  EXPECT_EQ(Dotted(kVersionInfo.fileVersion), version);

  EXPECT_EQ(kVersionInfo.strings.fileVersion, version);
  EXPECT_EQ(kVersionInfo.strings.productVersion, version);
}

TEST(VersionInfoTest, PackedWordsHoldTwoPartsEach) {
  // The first part of each pair goes to the high 16 bits: 1 and 2 make 0x00010002, 3 and 0xFFFF
  // make 0x0003FFFF. The largest 16-bit value in the low half shows that it does not spill into
  // its neighbour.
  constexpr VersionNumber kVersion = {1, 2, 3, 0xFFFF};
  static_assert(kVersion.MostSignificant() == 0x00010002u);
  static_assert(kVersion.LeastSignificant() == 0x0003FFFFu);
  EXPECT_EQ(kVersion.MostSignificant(), 0x00010002u);
  EXPECT_EQ(kVersion.LeastSignificant(), 0x0003FFFFu);
}

TEST(VersionInfoTest, FixedPart) {
  EXPECT_EQ(kVersionInfo.resourceType, 16);
  EXPECT_EQ(kVersionInfo.resourceId, 1);
  EXPECT_EQ(kVersionInfo.fileFlagsMask, 0x3Fu);
  EXPECT_EQ(kVersionInfo.fileFlags, 0u);
  EXPECT_EQ(kVersionInfo.fileOs, 0x4u);
  EXPECT_EQ(kVersionInfo.fileType, 0x1u);
  EXPECT_EQ(kVersionInfo.translationLanguage, 0x0411);
  EXPECT_EQ(kVersionInfo.translationCodePage, 0x03A4);
}

// The string table is named after the translation it is for, in lower-case hexadecimal.
TEST(VersionInfoTest, StringTableIsTheTranslations) {
  // Eight hexadecimal digits and the terminating null. The width of four keeps leading zeros:
  // 0x0411 and 0x03A4 give 041103a4.
  char name[9] = {};
  std::snprintf(name, sizeof name, "%04x%04x", unsigned{kVersionInfo.translationLanguage},
                unsigned{kVersionInfo.translationCodePage});
  EXPECT_EQ(kVersionInfo.stringTableName, name);
  EXPECT_EQ(kVersionInfo.stringTableName, "041103a4");

  const VersionStrings& s = kVersionInfo.strings;
  EXPECT_EQ(s.internalName, "Varnodel.exe");
  EXPECT_EQ(s.originalFilename, "Varnodel.exe");
  EXPECT_EQ(s.productName, "Varnodel");
  for (std::string_view text : {s.companyName, s.fileDescription, s.legalCopyright}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    // A string_view can count a null among its characters, for instance a literal's terminator
    // when the length is taken one too long.
    EXPECT_EQ(text.find('\0'), std::string_view::npos);
  }
}

// An assembly element with its namespace and manifest version, and nothing inside it.
TEST(ManifestTest, IsAnEmptyAssembly) {
  EXPECT_EQ(kManifest.resourceType, 24);
  EXPECT_EQ(kManifest.resourceId, 1);
  EXPECT_EQ(kManifest.language, 1033);

  const std::string_view text = kManifest.text;
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\""));
  EXPECT_NE(text.find("<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" "
                      "manifestVersion=\"1.0\"/>"),
            std::string_view::npos)
      << text;
  int elements = 0;
  // Every tag opens with one '<', so the declaration and the self-closing assembly make two. A
  // child element or a separate closing tag would raise the count.
  for (char c : text) elements += c == '<' ? 1 : 0;
  EXPECT_EQ(elements, 2) << "the declaration and the assembly element only";
}

}  // namespace
