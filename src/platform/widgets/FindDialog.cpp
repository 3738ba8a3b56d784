/*
 * Builds a search box that does no searching itself: it emits OnFind and leaves the listener to
 * read findText(). Each change of the text switches the Find Next button, whose click raises the
 * signal. A find leaves the box open, so the same text can be sought again.
 */
#include "platform/widgets/FindDialog.h"

#include "platform/widgets/AnsiValidator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_next(new QPushButton(tr("&Find Next"), this))
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(tr("Find"));
    setModal(false);
    m_text->setObjectName(QStringLiteral("findText"));
    // Holds for setFindText() too: a text of 300 characters is cut to its first 255.
    m_text->setMaxLength(255);
    // One line of the code page, as Edit takes it: the search is byte for byte.
    m_text->setValidator(new AnsiValidator(m_text));
    m_next->setObjectName(QStringLiteral("findNext"));
    m_next->setDefault(true);
    // The field starts empty, and no textChanged has fired yet to switch the button off.
    m_next->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(m_text);
    auto* wholeWord = new QCheckBox(tr("Match &whole word only"), this);
    auto* matchCase = new QCheckBox(tr("Match &case"), this);
    wholeWord->setEnabled(false);
    matchCase->setEnabled(false);
    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* upward = new QRadioButton(tr("&Up"), direction);
    auto* downward = new QRadioButton(tr("&Down"), direction);
    downward->setChecked(true);
    direction->setEnabled(false);
    auto* dirLayout = new QHBoxLayout(direction);
    dirLayout->addWidget(upward);
    dirLayout->addWidget(downward);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(m_next, 0, 3);
    grid->addWidget(wholeWord, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3);
    grid->addWidget(matchCase, 2, 0, 1, 2);

    // textChanged, unlike textEdited, also fires for setText(), so a text put in by setFindText()
    // enables the button as well.
    connect(m_text, &QLineEdit::textChanged, this,
        [this](const QString& t) { m_next->setEnabled(!t.isEmpty()); });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (!m_text->text().isEmpty()) emit OnFind();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString FindDialog::findText() const
{
    return m_text->text();
}
void FindDialog::setFindText(const QString& text)
{
    m_text->setText(text);
}

void FindDialog::execute()
{
    // On a dialog already open show() changes nothing; the two calls after it bring it forward.
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}
