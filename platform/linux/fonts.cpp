// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "fonts.h"
#include "faceswap.h"

#include <QString>

namespace dorvane::platform {

// A close free face stands in for the classic one. It is named outright:
// asking fontconfig for a face it lacks costs a search of its own for every
// size the window shows.
void substituteFonts(QWidget* form)
{
    swapClassicFace(form, QStringLiteral("Liberation Sans Narrow"));
}

} // namespace dorvane::platform
