#pragma once

#include <QImage>

#include "platform/win_vocabulary.h"

// An icon of the application's resources, as LoadIcon hands it out.
struct IconResource {
  // The picture as stored.
  QImage image;

  // The picture at the standard icon size (SM_CXICON x SM_CYICON), the one DrawIcon draws.
  // Scaled on first use: a window icon needs only the stored picture, so start-up never pays
  // for it.
  const QImage& Standard() const;

 private:
  mutable QImage m_standard;
};

// The standard icon size in pixels, both ways.
inline constexpr int kStandardIconSize = 32;

// The icon resource `id`, loaded on first use and kept for the life of the process; nullptr
// when there is no such icon or it cannot be read.
const IconResource* FindIconResource(int id);
