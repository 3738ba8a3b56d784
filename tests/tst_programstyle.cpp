// The program's own style over a base style: plain dialog buttons, and the failure box's icon.
#include "platform/system/Application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace {

// A base style that puts an icon on every dialog button, as desktop themes under X11 do.
class IconButtonsStyle : public QProxyStyle {
public:
    // The base is made by name, so the tests don't depend on the desktop's style. QProxyStyle
    // takes ownership of it.
    IconButtonsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only OK and Cancel get the green picture. Other pixmaps, such as the critical box's,
        // come from Fusion.
        if (icon == SP_DialogOkButton || icon == SP_DialogCancelButton) {
            QPixmap p(16, 16);
            p.fill(Qt::green);
            return QIcon(p);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// The box is never shown: its button takes an icon from the application style as it is created, so
// the style must be set before this call.
bool okHasIcon(QMessageBox::Icon icon)
{
    QMessageBox box(
        icon, QStringLiteral("Scrivlet"), QStringLiteral("List1 Empty"), QMessageBox::Ok);
    return !box.button(QMessageBox::Ok)->icon().isNull();
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void dialogButtonsCarryNoIcon_data();
    void dialogButtonsCarryNoIcon();
    void failureBoxKeepsItsIcon();
};

void TestProgramStyle::dialogButtonsCarryNoIcon_data()
{
    // The icon travels as a plain int and is cast back to QMessageBox::Icon in the test.
    QTest::addColumn<int>("icon");
    QTest::newRow("notice") << int(QMessageBox::NoIcon);
    QTest::newRow("failure") << int(QMessageBox::Critical);
}

void TestProgramStyle::dialogButtonsCarryNoIcon()
{
    QFETCH(int, icon);
    // QApplication owns the style it is given and deletes it when another replaces it, so each
    // setStyle call needs a new object.
    QApplication::setStyle(new IconButtonsStyle);
    QVERIFY(okHasIcon(QMessageBox::Icon(icon))); // the base alone would show one
    QApplication::setStyle(Application::programStyle(new IconButtonsStyle));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    QVERIFY(!okHasIcon(QMessageBox::Icon(icon)));
    // Any other dialog's buttons too.
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    // Cancel is the telling one here, since the base has a picture for it. For Open it only passes
    // the question on to Fusion.
    for (QAbstractButton* b : buttons.buttons())
        QVERIFY(b->icon().isNull());
}

void TestProgramStyle::failureBoxKeepsItsIcon()
{
    QApplication::setStyle(Application::programStyle(new IconButtonsStyle));
    QMessageBox failure(
        QMessageBox::Critical, QStringLiteral("Scrivlet"), QStringLiteral("x."), QMessageBox::Ok);
    // Turning off button icons must not cost the box its own picture, so the same program style is
    // checked with Critical and then with NoIcon.
    QVERIFY(!failure.iconPixmap().isNull());
    QMessageBox notice(
        QMessageBox::NoIcon, QStringLiteral("Scrivlet"), QStringLiteral("x"), QMessageBox::Ok);
    QVERIFY(notice.iconPixmap().isNull());
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
