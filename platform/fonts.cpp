// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "faceswap.h"
#include "faces.h"
#include "fonts.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

namespace dorvane::platform {

namespace {

// Replaces one font family in a window's widgets while the window is being set up. swapClassicFace
// registers a substitution and hangs a FaceSwap on the form, which corrects the form's own font at
// each font change and its descendants' fonts once, at polish, then retires.
bool namesClassicFace(const QFont& font)
{
    return (font.resolveMask() & QFont::FamiliesResolved) && font.families().value(0) == classicFace();
}

void giveFace(QWidget* widget, const QString& face)
{
    QFont font = widget->font();
    if (!namesClassicFace(font))
        return;
    font.setFamilies({face});
    widget->setFont(font);
}

class FaceSwap : public QObject {
public:
    FaceSwap(QWidget* form, QString face) : QObject(form), face(std::move(face)) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FontChange) {
            // The controls made after this inherit the face.
            giveFace(form, face);
        } else if (event->type() == QEvent::Polish) {
            form->removeEventFilter(this);
            for (QWidget* widget : form->findChildren<QWidget*>())
                giveFace(widget, face);
            // Deferred, because the filter is still running its own method here.
            deleteLater();
        }
        return false;
    }

private:
    QString face;
};

} // namespace

QString classicFace()
{
    return QString::fromUtf8(faces::classic);
}

void swapClassicFace(QWidget* form, const QString& face)
{
    QFont::insertSubstitution(classicFace(), face);
    // The form is its parent and deletes it if no polish comes.
    new FaceSwap(form, face);
}

} // namespace dorvane::platform
