#include "platform/embedded_image.h"
#include "platform/resource_table.h"
#include "res/icon_pixels.h"
#include "res/resource.h"
#include "res/templates.h"
#include "res/version.h"
#include "res/version_info.h"

namespace {

const IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage, kAppIconSizes},
};

}  // namespace

const ResourceTable kAppResources = {
    .dialogs = kDialogTemplates,
    .strings = kStringTable,
    .icons = kIcons,
    .version = kVersionInfo.strings.productVersion,
    .desktopId = VARNODEL_APP_ID,
};
