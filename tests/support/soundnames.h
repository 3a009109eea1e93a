// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#pragma once

// The game's sounds by name (core/sounds.h), as the desktop's sound calls
// and the tests' listener take them.

#include "sounds.h"

#include <QString>

namespace soundnames {

inline const QString cheer = QString::fromLatin1(dorvane::sounds::cheer);
inline const QString sigh = QString::fromLatin1(dorvane::sounds::sigh);
inline const QString fallback = QString::fromLatin1(dorvane::sounds::fallback);

} // namespace soundnames
