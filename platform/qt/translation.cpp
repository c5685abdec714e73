/*
 * Loads Qt's Japanese texts into a translator that the application owns.
 */
#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Otherwise the useless translator would stay until the application ends.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
