#pragma once
// The class library's modeless find dialog: a text to find (one line, up to 255 characters),
// "Find Next" usable only while the text is not empty, and the match-case, whole-word and
// direction choices shown greyed out.
#include <QDialog>

class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);
    QString findText() const;
    void setFindText(const QString& text);
    // Shows the dialog, or brings it to the top when it is open, and gives it the focus.
    void execute();

signals:
    void OnFind();

private:
    QLineEdit* m_text;
    QPushButton* m_next;
};
