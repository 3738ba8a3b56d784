#pragma once
// Stands in for the hyperlink label component: shows an address, turns to its highlight colour
// under the pointer and hands the address to the desktop on a left click.
#include "platform/paint/Color.h"

#include <QLabel>

class Environment;

class HyperLink : public QLabel {
    Q_OBJECT
public:
    HyperLink(Environment& env, QWidget* parent = nullptr);
    void setLink(const QString& address); // caption and target
    QString link() const { return m_link; }
    // The same font serves both states; only the colour changes under the pointer.
    void setLinkFont(const QFont& f, TColor normal, TColor highlight);
    bool highlighted() const { return m_hover; }

    // Only web addresses are handed to the desktop.
    static bool isOpenable(const QUrl& url);
    // The failure box's text for an address that could not be opened.
    static QString failureText(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void showColour();
    void open();

    Environment& m_env;
    QString m_link;
    TColor m_normal = clBlack, m_highlight = clOlive;
    bool m_hover = false;
    bool m_pressed = false;
};
