#include "res/icon_table.h"
#include "res/resource.h"

// The page loads the icon's pictures from the site, by the icon's number.
namespace {

constexpr IconPicture kIcons[] = {{IDI_APP, nullptr, {}}};

}  // namespace

const std::span<const IconPicture> kAppIcons = kIcons;
