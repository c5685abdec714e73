/*
 * Loads icons by id into a cache shared by the whole process and supplies each at the standard
 * size. FindIconResource wraps the pictures once and sets the window pictures apart; Standard
 * looks among the sizes later and scales the main picture only when none matches.
 */
#include "platform/qt/icon_resource.h"

#include <map>
#include <memory>

#include "platform/embedded_image.h"
#include "platform/resource_table.h"

const QImage& IconResource::Standard() const {
  for (const QImage& picture : sizes) {
    if (picture.width() == kStandardIconSize && picture.height() == kStandardIconSize) {
      return picture;
    }
  }
  // A null picture means not scaled yet. The result is kept in the resource, so the returned
  // reference outlives the call.
  if (m_standard.isNull()) {
    m_standard = image.scaled(kStandardIconSize, kStandardIconSize, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
  }
  return m_standard;
}

namespace {

// Wraps compiled-in pixels without copying them; they live as long as the program.
QImage Wrapped(const EmbeddedImage& picture) {
  // The rows follow each other without padding, four bytes a pixel: a width of 20 gives 80 bytes a
  // row.
  return QImage(picture.pixels, picture.width, picture.height, picture.width * 4,
                QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace

const IconResource* FindIconResource(int id) {
  // Nothing is erased from the map, so a pointer handed out stays valid. A failed lookup is not
  // stored.
  static std::map<int, std::unique_ptr<IconResource>> loaded;
  if (const auto it = loaded.find(id); it != loaded.end()) return it->second.get();
  if (const IconPicture* found = FindIcon(id); found != nullptr && found->picture != nullptr) {
    auto resource = std::make_unique<IconResource>();
    resource->image = Wrapped(*found->picture);
    for (const EmbeddedImage& size : found->sizes) {
      resource->sizes.push_back(Wrapped(size));
      if (size.width <= kLargestWindowIconSize && size.height <= kLargestWindowIconSize) {
        resource->m_window.push_back(resource->sizes.back());
      }
    }
    // Also reached when every size given is over the limit.
    if (resource->m_window.empty()) resource->m_window.push_back(resource->image);
    return loaded.emplace(id, std::move(resource)).first->second.get();
  }
  return nullptr;
}
