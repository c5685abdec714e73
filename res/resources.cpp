#include "platform/resource_table.h"
#include "res/icon_table.h"
#include "res/templates.h"
#include "res/templates_narrow.h"
#include "res/version.h"

const ResourceTable kAppResources = {
    .dialogs = kDialogTemplates,
    .strings = kStringTable,
    .icons = kAppIcons,
    // The version block's product version, from res/version.txt as the block itself.
    .version = VARNODEL_VERSION_TEXT,
    .desktopId = VARNODEL_APP_ID,
    .narrowDialogs = kNarrowDialogTemplates,
};
