#pragma once

#include "platform/win_vocabulary.h"

// The icons LoadIcon hands out come from the program's icon resources, which hold a picture
// for each size; a window's small icon is best that resource's small picture rather than the
// standard one scaled down.

// For an icon LoadIcon handed out, the same resource's picture at the small icon size
// (SM_CXSMICON x SM_CYSMICON), shared like it; any other icon (nullptr included) as it is.
HICON SmallIconOf(HICON icon);

// The inverse: for a small picture SmallIconOf gave, the icon LoadIcon handed out; any other
// icon as it is.
HICON StandardIconOf(HICON icon);
