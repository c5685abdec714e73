/*
 * Supplies kAppIcons with one entry, IDI_APP, carrying its embedded picture and sized versions.
 */
#include "platform/resource_table.h"
#include "res/icon_pixels.h"
#include "res/icon_table.h"
#include "res/resource.h"

namespace {

const IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage, kAppIconSizes},
};

}  // namespace

const std::span<const IconPicture> kAppIcons = kIcons;
