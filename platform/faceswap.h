// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace dorvane::platform {

// Puts the platform's stand-in face in for the classic "MS Sans Serif"
// (fonts.cpp). Every font of the new window that names the classic face is
// given the stand-in by name: the window's own font the moment the layout
// sets it, so that nothing is measured or drawn in a face the window will not
// show; any other control's when the window is polished. Any other font
// asking for the classic face gets the stand-in by substitution.
void swapClassicFace(QWidget* form, const QString& face);

} // namespace dorvane::platform
