#pragma once

class QString;
class QWidget;

namespace dorvane::platform {

// Gives every font of the new window that names the classic "MS Sans Serif"
// the platform's stand-in face instead (fonts.cpp): the window's own font the
// moment the layout sets it, so that nothing is measured or drawn in a face
// the window will not show; any other control's when the window is polished.
void swapClassicFace(QWidget* form, const QString& face);

} // namespace dorvane::platform
