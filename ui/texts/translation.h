// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTranslator>
#include <filesystem>

// The player's translation of the game's texts, for as long as this object lives: the first of
// <data folder>/translations/bolvane_<language>.qm for the languages the player asks for (de_AT,
// then de, ...). Without one, or under no application object, the texts stay as they are.
class TTranslation {
 public:
  explicit TTranslation(const std::filesystem::path& dataDir);

 private:
  bool Load(const std::filesystem::path& file);

  QByteArray data_;         // which the translator reads from, so it goes after it
  QTranslator translator_;  // which takes itself out of the application as it goes
};
