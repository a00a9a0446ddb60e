// Artwork as the screen shows it: an SVG drawn at its size and scale, and how much of it is ink.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The picture drawn at its own size on a transparent ground, at the given screen scale.
inline QImage RenderArtwork(const QString &path, QSize size, qreal scale)
{
    QSvgRenderer renderer(path);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The pixels more opaque than not.
inline int OpaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}
