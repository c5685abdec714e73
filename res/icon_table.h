#pragma once

#include <span>

#include "platform/resource_table.h"

// The icons of the application's resource table (kAppResources.icons). Where the layer draws
// the icons itself (Qt), their pictures are embedded; on Windows the icons are the program's
// own icon resources (res/windows), which the system loads, and in the browser the site's
// pictures, which the page loads: there the table names the icons without their pictures.
extern const std::span<const IconPicture> kAppIcons;
