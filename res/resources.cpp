#include "platform/embedded_image.h"
#include "platform/resource_table.h"
#include "res/icon_pixels.h"
#include "res/resource.h"
#include "res/templates.h"
#include "res/version.h"

namespace {

const IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage, kAppIconSizes},
};

}  // namespace

const ResourceTable kAppResources = {
    .dialogs = kDialogTemplates,
    .strings = kStringTable,
    .icons = kIcons,
    // The version block's product version, from res/version.txt as the block itself.
    .version = VARNODEL_VERSION_TEXT,
    .desktopId = VARNODEL_APP_ID,
};
