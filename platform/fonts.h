// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace dorvane::platform {

// The face the window's layout asks for.
QString classicFace();

// The window's layout asks for the classic "MS Sans Serif"; each platform
// puts in the face that keeps the puzzle text's lines as they were written.
// Called on the new window before its layout is loaded.
void substituteFonts(QWidget* form);

} // namespace dorvane::platform
