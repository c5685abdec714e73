#pragma once

#include <cstdint>
#include <string_view>

#include "res/version.h"

// The program's version block and manifest, as data. The version numbers and texts come from
// res/version.h, which is generated from res/version.txt, the single source of the version.
// Texts are UTF-8.

// A four-part version number: major.minor.patch.tweak.
struct VersionNumber {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  std::uint16_t patch = 0;
  std::uint16_t tweak = 0;

  // The high 32-bit word of the packed form: major in the high half, minor in the low half.
  constexpr std::uint32_t MostSignificant() const {
    return (std::uint32_t{major} << 16) | std::uint32_t{minor};
  }
  // The low 32-bit word of the packed form: patch in the high half, tweak in the low half.
  constexpr std::uint32_t LeastSignificant() const {
    return (std::uint32_t{patch} << 16) | std::uint32_t{tweak};
  }

  friend constexpr bool operator==(const VersionNumber&, const VersionNumber&) = default;
};

// The texts of the version block's string table, under the keys named beside each member.
struct VersionStrings {
  std::string_view companyName;       // CompanyName
  std::string_view fileDescription;   // FileDescription
  std::string_view fileVersion;       // FileVersion
  std::string_view internalName;      // InternalName
  std::string_view legalCopyright;    // LegalCopyright
  std::string_view originalFilename;  // OriginalFilename
  std::string_view productName;       // ProductName
  std::string_view productVersion;    // ProductVersion
};

// The version block: the fixed part, one string table and the translation it is for.
struct VersionInfo {
  int resourceType = 0;
  int resourceId = 0;
  VersionNumber fileVersion;
  VersionNumber productVersion;
  std::uint32_t fileFlagsMask = 0;
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOs = 0;
  std::uint32_t fileType = 0;
  // The string table's name: language and code page as eight hexadecimal digits.
  std::string_view stringTableName;
  VersionStrings strings;
  std::uint16_t translationLanguage = 0;
  std::uint16_t translationCodePage = 0;
};

// The manifest: where it is filed and its XML text.
struct ManifestInfo {
  int resourceType = 0;
  int resourceId = 0;
  int language = 0;
  std::string_view text;
};

inline constexpr int kVersionResourceType = 16;
inline constexpr int kManifestResourceType = 24;

// File flags: every flag is significant (debug, pre-release, patched, private build,
// information inferred, special build), and none is set.
inline constexpr std::uint32_t kFileFlagsMask = 0x3F;
// Operating system 0x4: 32-bit Windows. File type 0x1: an application.
inline constexpr std::uint32_t kFileOsWindows32 = 0x4;
inline constexpr std::uint32_t kFileTypeApplication = 0x1;
// Japanese, code page 932.
inline constexpr std::uint16_t kLanguageJapanese = 0x0411;
inline constexpr std::uint16_t kCodePageShiftJis = 0x03A4;
// English (United States).
inline constexpr int kLanguageEnglishUs = 1033;

inline constexpr VersionNumber kProgramVersion = {VARNODEL_VERSION_MAJOR, VARNODEL_VERSION_MINOR,
                                                  VARNODEL_VERSION_PATCH, VARNODEL_VERSION_TWEAK};

inline constexpr VersionInfo kVersionInfo = {
    .resourceType = kVersionResourceType,
    .resourceId = 1,
    .fileVersion = kProgramVersion,
    .productVersion = kProgramVersion,
    .fileFlagsMask = kFileFlagsMask,
    .fileFlags = 0,
    .fileOs = kFileOsWindows32,
    .fileType = kFileTypeApplication,
    .stringTableName = "041103a4",
    .strings =
        {
            .companyName = "Varnodel developers",
            .fileDescription = "当選確率の計算",
            .fileVersion = VARNODEL_VERSION_TEXT,
            .internalName = "Varnodel.exe",
            .legalCopyright = "Copyright (C) 2026 Varnodel developers",
            .originalFilename = "Varnodel.exe",
            .productName = "Varnodel",
            .productVersion = VARNODEL_VERSION_TEXT,
        },
    .translationLanguage = kLanguageJapanese,
    .translationCodePage = kCodePageShiftJis,
};

// An assembly with no content: in particular no dependency on a newer common-controls
// library, so the controls keep their classic appearance.
inline constexpr ManifestInfo kManifest = {
    .resourceType = kManifestResourceType,
    .resourceId = 1,
    .language = kLanguageEnglishUs,
    .text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"/>\n",
};
