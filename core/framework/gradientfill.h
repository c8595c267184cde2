#pragma once
// Gradient fill of a rectangle from one colour to another, in the six
// styles of the framework's areas and labels.
#include "core/framework/libtype.h"

#include <QColor>
#include <QRect>

class QPainter;

void FillGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to,
                  TGradientStyle style);
