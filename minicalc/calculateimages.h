// The mini calculator's Calculate button: three images at one place (normal, hover, pressed) that
// follow the mouse and the keys; a click or a double click calculates.
#pragma once

#include <QWidget>

class QSvgRenderer;

class CalculateImages : public QWidget {
    Q_OBJECT
public:
    // Which of the three images shows: ButNorm, ButOver or ButDown.
    enum class Image { Normal, Over, Down };

    explicit CalculateImages(QWidget *parent = nullptr);

    Image image() const { return m_image; }
    void showNormal() { setImage(Image::Normal); }
    // Enter typed: the pressed image.
    void showPressed() { setImage(Image::Down); }
    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();
    // The mouse moved over the hover image.
    void hovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setImage(Image image);

    Image m_image = Image::Normal;
    bool m_doubleClicked = false;
    QSvgRenderer *m_normal;
    QSvgRenderer *m_over;
    QSvgRenderer *m_down;
};
