#pragma once

#include <QString>

// Where the game is, from where the program sits or from what the modder
// points at.

// The game folder the program at `programDirectory` sits in: that folder, or
// the one above it (a tools folder inside the game); empty when neither
// holds a game.
QString gameFolderNear(const QString& programDirectory);

// The game folder a dropped or chosen path names: a game folder itself, or
// the folder holding a dropped file (fallout2.exe, say); empty when that is
// no game folder.
QString gameFolderFor(const QString& path);
