#pragma once

#include <QList>
#include <QQuickItem>

/// What is on the screen, and real input to it. Positions are window pixels.
namespace Screen {

/// The named items that a person can see, back to front.
QList<QQuickItem*> NamedItems();
/// The frontmost such item of that name, or null.
QQuickItem* Find(const QString& name);
/// The texts that a person can see but not read whole: elided, or with lines left out.
QList<QQuickItem*> CutTexts();

QRectF Bounds(const QQuickItem* item);
QString TextOf(const QQuickItem* item);
bool IsEnabled(const QQuickItem* item);
/// Whether a press on the item's middle would land on some other control.
bool IsCovered(const QQuickItem* item);

void Tap(QPointF point);
void Drag(QPointF from, QPointF to);
void Type(const QString& text);
/// A key by its name, such as "Return" or "Ctrl+A". False for an unknown name.
bool PressKey(const QString& name);
bool SaveShot(const QString& file);
/// Gives the window another size, as a person dragging its corner would.
void Resize(QSize size);

/// From now on the window is laid out in every frame but drawn only for a screenshot.
void SkipDrawing();

} // namespace Screen
