/*
 * Loads embedded icons on first request and keeps them for the rest of the program, so the
 * returned pointers stay valid and belong to the cache.
 */
#include "platform/icon_resource.h"

#include <QString>
#include <map>
#include <memory>
#include <string_view>

#include "res/resource.h"

namespace {

struct IconFile {
  int id = 0;
  std::string_view path;
};

// The icons embedded in the program (Qt resource system).
constexpr IconFile kIconFiles[] = {
    {IDI_APP, ":/res/icon/varnodel.png"},
};

}  // namespace

const IconResource* FindIconResource(int id) {
  static std::map<int, std::unique_ptr<IconResource>> loaded;
  if (const auto it = loaded.find(id); it != loaded.end()) return it->second.get();
  for (const IconFile& file : kIconFiles) {
    if (file.id != id) continue;
    QImage image(QString::fromLatin1(file.path.data(), static_cast<qsizetype>(file.path.size())));
    // A failed load is not cached, so the next request tries again.
    if (image.isNull()) return nullptr;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto icon = std::make_unique<IconResource>();
    // The scaled copy must be made before `image` is moved from below.
    icon->standard = image.scaled(kStandardIconSize, kStandardIconSize, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
    icon->image = std::move(image);
    return loaded.emplace(id, std::move(icon)).first->second.get();
  }
  return nullptr;
}
