#include "res/icon_table.h"

// The icons are resources of the program itself, compiled from the same pictures.
const std::span<const IconPicture> kAppIcons = {};
