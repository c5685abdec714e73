#include "platform/embedded_image.h"
#include "platform/resource_table.h"
#include "res/resource.h"
#include "res/templates.h"

// The application icon IDI_APP, generated at build time from res/icon/varnodel.png.
extern const EmbeddedImage kAppIconImage;

namespace {

constexpr IconPicture kIcons[] = {
    {IDI_APP, &kAppIconImage},
};

}  // namespace

const ResourceTable kAppResources = {kDialogTemplates, kStringTable, kIcons};
