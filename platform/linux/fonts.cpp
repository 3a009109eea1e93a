// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "fonts.h"
#include "faces.h"
#include "faceswap.h"

#include <QString>

namespace dorvane::platform {

// A close free face stands in for the classic one (the first of the list,
// the face the page carries too). It is named outright: asking fontconfig for
// a face it lacks costs a search of its own for every size the window shows.
void substituteFonts(QWidget* form)
{
    swapClassicFace(form, QString::fromUtf8(faces::standIns[0]));
}

} // namespace dorvane::platform
