#include "platform/embedded_image.h"
#include "platform/resource_table.h"
#include "res/resource.h"
#include "res/templates.h"
#include "res/version.h"
#include "res/version_info.h"

// The application icon IDI_APP, generated at build time from res/icon/varnodel.png.
extern const EmbeddedImage kAppIconImage;

namespace {

constexpr IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage},
};

}  // namespace

const ResourceTable kAppResources = {
    .dialogs = kDialogTemplates,
    .strings = kStringTable,
    .icons = kIcons,
    .version = kVersionInfo.strings.productVersion,
    .desktopId = VARNODEL_APP_ID,
};
