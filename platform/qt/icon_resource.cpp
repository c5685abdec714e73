#include "platform/qt/icon_resource.h"

#include <map>
#include <memory>

#include "platform/embedded_image.h"
#include "platform/resource_table.h"

const QImage& IconResource::Standard() const {
  if (m_standard.isNull()) {
    m_standard = image.scaled(kStandardIconSize, kStandardIconSize, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
  }
  return m_standard;
}

const IconResource* FindIconResource(int id) {
  static std::map<int, std::unique_ptr<IconResource>> loaded;
  if (const auto it = loaded.find(id); it != loaded.end()) return it->second.get();
  if (const EmbeddedImage* found = FindIconPicture(id)) {
    const EmbeddedImage& picture = *found;
    auto resource = std::make_unique<IconResource>();
    // Wraps the compiled-in pixels without copying them; they live as long as the program.
    resource->image = QImage(picture.pixels, picture.width, picture.height, picture.width * 4,
                             QImage::Format_RGBA8888_Premultiplied);
    return loaded.emplace(id, std::move(resource)).first->second.get();
  }
  return nullptr;
}
