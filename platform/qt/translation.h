#pragma once

class QCoreApplication;

// Qt's own texts (an edit field's context menu, for one) in Japanese, the language of the
// resources' templates, whatever the locale: Qt's Japanese translation (qtbase_ja.qm) from
// Qt's translations folder, installed on `app` for its life. Returns false, changing nothing,
// when that translation is not installed (Debian's qt6-translations-l10n brings it).
bool InstallQtTranslation(QCoreApplication& app);
