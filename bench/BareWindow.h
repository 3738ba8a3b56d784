#pragma once
// The anchor the benchmark table measures the program against: a bare Qt window of the main
// window's size with one plain-text editor, as any Qt program that shows a text file would be.
#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

class BareWindow : public QWidget {
public:
    explicit BareWindow(const QString& text = QString())
    {
        setWindowTitle(QStringLiteral("bare"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        edit = new QPlainTextEdit(this);
        layout->addWidget(edit);
        resize(1097, 724);
        if (!text.isEmpty()) edit->setPlainText(text);
    }

    // A text file as such a program reads it: the whole file, UTF-8.
    static QString readFile(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(f.readAll());
    }

    QPlainTextEdit* edit;
};
