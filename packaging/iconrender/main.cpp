// corvane-iconrender: draws an SVG icon into square PNG files, for the icon theme's fixed sizes.
//
// Usage: corvane-iconrender ICON.svg OUT.png SIZE [OUT.png SIZE]...
// Runs at build time only and is never installed.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kMaxSize = 1024;

int Fail(const QString &message)
{
    std::fprintf(stderr, "corvane-iconrender: %s\n", qPrintable(message));
    return 1;
}

// The icon drawn into a transparent square, keeping its proportions and centred.
QImage Render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF box = renderer.viewBoxF();
    const qreal scale = size / qMax(box.width(), box.height());
    const QSizeF drawn(box.width() * scale, box.height() * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter,
                    QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3 || arguments.size() % 2 == 0)
        return Fail(QStringLiteral("usage: corvane-iconrender ICON.svg OUT.png SIZE [OUT.png SIZE]..."));

    QSvgRenderer renderer(arguments.first());
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty())
        return Fail(arguments.first() + QStringLiteral(": not a drawable SVG image"));

    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const QString &output = arguments.at(i);
        bool isNumber = false;
        const int size = arguments.at(i + 1).toInt(&isNumber);
        if (!isNumber || size < 1 || size > kMaxSize)
            return Fail(arguments.at(i + 1) + QStringLiteral(": the size must be a whole number from 1 to ") +
                        QString::number(kMaxSize));
        if (!Render(renderer, size).save(output, "PNG"))
            return Fail(output + QStringLiteral(": cannot be written"));
    }
    return 0;
}
