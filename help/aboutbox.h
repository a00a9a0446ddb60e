// The about box: a small borderless window with the program's name, icon and version.
#pragma once

#include <QDialog>

class QLabel;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Start-up sets the version line once, the main window's versionText().
    void setVersionText(const QString &text);
    QString versionText() const;

protected:
    // Any mouse button, anywhere on the box, and any key close it.
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void closeBox();

    QLabel *m_name = nullptr;
    QLabel *m_version = nullptr;
};
