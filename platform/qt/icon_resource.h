#pragma once

#include <QImage>
#include <vector>

#include "platform/win_vocabulary.h"

// An icon of the application's resources, as LoadIcon hands it out.
struct IconResource {
  // The picture as stored.
  QImage image;
  // The icon at the sizes the resources give, square, smallest first (may be empty).
  std::vector<QImage> sizes;

  // The picture at the standard icon size (SM_CXICON x SM_CYICON), the one DrawIcon draws:
  // the resources' picture of that size, else the stored picture scaled on first use.
  const QImage& Standard() const;

  // The pictures of a window icon: every size the resources give up to
  // kLargestWindowIconSize, or the stored picture when they give none. (A window manager
  // shows a window's icon at task-bar and switcher sizes; larger pictures, for launchers,
  // come from the installed icon theme, and on X11 every picture travels with the window at
  // its start.)
  const std::vector<QImage>& WindowPictures() const { return m_window; }

 private:
  mutable QImage m_standard;

  friend const IconResource* FindIconResource(int id);
  std::vector<QImage> m_window;
};

// The largest picture a window icon carries, both ways.
inline constexpr int kLargestWindowIconSize = 128;

// The icon resource `id`, loaded on first use and kept for the life of the process; nullptr
// when there is no such icon or it cannot be read.
const IconResource* FindIconResource(int id);
