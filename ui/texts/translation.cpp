// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "reading/read_only_file.h"

namespace {

// For "de-AT": "de_AT", then "de".
QStringList FileLanguages(const QString& language) {
  QStringList names;
  QString name = QString(language).replace('-', '_');
  while (!name.isEmpty()) {
    names << name;
    // Cuts the last part off, so "zh_Hant_TW" is followed by "zh_Hant" and "zh". Without an
    // underscore lastIndexOf gives -1, which max turns into 0: the name becomes empty and the loop
    // ends.
    name.truncate(std::max<qsizetype>(name.lastIndexOf('_'), 0));
  }
  return names;
}

}  // namespace

// Has to run after the application object is made, and before texts are fetched that should appear
// translated.
TTranslation::TTranslation(const std::filesystem::path& dataDir) {
  if (!QCoreApplication::instance()) return;
  const std::filesystem::path folder = dataDir / "translations";
  for (const QString& language : QLocale().uiLanguages()) {
    for (const QString& name : FileLanguages(language)) {
      // A file that is missing or that the translator refuses only passes the turn to the next
      // name, from the most to the least particular.
      if (!Load(folder / ("bolvane_" + name.toStdString() + ".qm"))) continue;
      QCoreApplication::installTranslator(&translator_);
      return;
    }
  }
}

// By the path's bytes, as the game's other files.
bool TTranslation::Load(const std::filesystem::path& file) {
  QFile qm;
  if (!OpenReadOnly(qm, file)) return false;
  data_ = qm.readAll();
  return translator_.load(reinterpret_cast<const uchar*>(data_.constData()), data_.size());
}
