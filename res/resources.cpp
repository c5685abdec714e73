#include "platform/embedded_image.h"
#include "platform/resource_table.h"
#include "res/icon_pixels.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

constexpr IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage},
};

}  // namespace

const ResourceTable kAppResources = {kDialogTemplates, kStringTable, kIcons};
